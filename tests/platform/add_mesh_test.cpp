// Meshes built in memory through the control interface answer the host API
// as a scene file's meshes do; arrays that do not fit are refused whole.
#include <maya/MDagPathArray.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MItGeometry.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MPlug.h>

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class AddMesh : public ::testing::Test {
protected:
    void TearDown() override { k7r_standin::newScene(); }

    // A quad and a triangle over five points, with normals, UVs and two
    // influences.
    static k7r_standin::MeshSpec quadAndTriangle() {
        k7r_standin::MeshSpec mesh;
        mesh.name = "grid";
        mesh.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};
        mesh.polygonSizes = {4, 3};
        mesh.polygonVertices = {0, 1, 2, 3, 1, 4, 2};
        mesh.normals = {{0, 0, 1}, {0, 1, 0}};
        mesh.normalIds = {0, 0, 0, 0, 1, 1, 1};
        mesh.uvs = {{0, 0}, {1, 0}, {1, 1}};
        mesh.uvIds = {0, 1, 2, -1, 1, 0, 2};
        mesh.shadingGroup = "gridSG";
        mesh.influences = 2;
        mesh.weights = {1, 0, 0.5, 0.5, 0, 1, 0.25, 0.75, 0, 0};
        mesh.envelope = 1.0;
        mesh.deformedPoints = {{0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}, {2, 0, 3}};
        return mesh;
    }
    static MObject node(const char* name) {
        for (MItDependencyNodes it; !it.isDone(); it.next()) {
            if (MFnDependencyNode(it.item()).name() == name) return it.item();
        }
        return MObject();
    }
    static size_t nodeCount() {
        size_t count = 0;
        for (MItDependencyNodes it; !it.isDone(); it.next()) ++count;
        return count;
    }
};

TEST_F(AddMesh, AnswersLikeASceneFileMesh) {
    k7r_standin::newScene();
    std::string error;
    ASSERT_TRUE(k7r_standin::addMesh(quadAndTriangle(), error)) << error;

    MFnDagNode shape(node("gridShape"));
    EXPECT_EQ(shape.partialPathName(), "gridShape");
    EXPECT_EQ(MFnDagNode(shape.parent(0)).name(), "grid");
    MFnMesh mesh(shape.object());
    EXPECT_EQ(mesh.numPolygons(), 2);
    MPointArray points;
    ASSERT_EQ(mesh.getPoints(points), MS::kSuccess);
    EXPECT_EQ(points[4], MPoint(2, 0, 3));  // deformed: the envelope is 1

    MObjectArray groups;
    MIntArray perPolygon;
    mesh.getConnectedShaders(0, groups, perPolygon);
    ASSERT_EQ(groups.length(), 1u);
    EXPECT_EQ(MFnDependencyNode(groups[0]).typeName(), "shadingEngine");
    EXPECT_EQ(MFnDependencyNode(groups[0]).name(), "gridSG");
    EXPECT_EQ(perPolygon.length(), 2u);
    EXPECT_EQ(perPolygon[1], 0);

    MStringArray sets;
    mesh.getUVSetNames(sets);
    ASSERT_EQ(sets.length(), 1u);
    EXPECT_EQ(sets[0], "map1");
    MItMeshPolygon it(shape.object());
    it.next();
    MPointArray triangle;
    MIntArray ids;
    ASSERT_EQ(it.getTriangle(0, triangle, ids), MS::kSuccess);
    EXPECT_EQ(std::vector<int>({ids[0], ids[1], ids[2]}), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(it.normalIndex(2), 1);
    float2 uv;
    ASSERT_EQ(it.getUV(1, uv, &sets[0]), MS::kSuccess);
    EXPECT_EQ(uv[0], 0.0f);
    it.reset();
    EXPECT_EQ(it.getUV(3, uv, &sets[0]), MS::kFailure);  // the corner without UV

    // The joints form a chain and drive the skin cluster in order; weights
    // come row by row.
    MFnSkinCluster skin(node("grid_skin"));
    MDagPathArray influences;
    ASSERT_EQ(skin.influenceObjects(influences), 2u);
    EXPECT_EQ(influences[1].fullPathName(), "|grid_joint0|grid_joint1");
    MDagPath path;
    ASSERT_EQ(skin.getPathAtIndex(skin.indexForOutputShape(shape.object()), path), MS::kSuccess);
    std::vector<double> second;
    for (MItGeometry vertices(path); !vertices.isDone(); vertices.next()) {
        MDoubleArray weights;
        unsigned int count = 0;
        ASSERT_EQ(skin.getWeights(path, vertices.component(), weights, count), MS::kSuccess);
        ASSERT_EQ(count, 2u);
        second.push_back(weights[1]);
    }
    EXPECT_EQ(second, (std::vector<double>{0, 0.5, 1, 0.75, 0}));

    MFnDependencyNode(node("grid_skin")).findPlug("envelope").setValue(0.0);
    mesh.getPoints(points);
    EXPECT_EQ(points[4], MPoint(2, 0, 0));
}

// A shading group of that name already in the scene is used, not doubled;
// a mesh without skin gets no joints or cluster, and its envelope setting
// comes from the MeshSpec that describes the mesh.
TEST_F(AddMesh, UsesExistingShadingGroupAndAddsToTheScene) {
    std::string error;
    ASSERT_TRUE(k7r_standin::loadSceneText(
        R"({"format": 1, "newScene": false, "nodes": [{"type": "shadingEngine", "name": "sg"}]})",
        "sg.json", error));
    k7r_standin::MeshSpec plain;
    plain.name = "tri";
    plain.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    plain.polygonSizes = {3};
    plain.polygonVertices = {0, 1, 2};
    plain.shadingGroup = "sg";
    ASSERT_TRUE(k7r_standin::addMesh(plain, error)) << error;
    k7r_standin::MeshSpec skinned = quadAndTriangle();
    skinned.shadingGroup = "sg";
    skinned.envelope = 0.0;
    ASSERT_TRUE(k7r_standin::addMesh(skinned, error)) << error;
    EXPECT_EQ(nodeCount(), 1u + 2u + 2u + 2u + 1u);  // sg, two meshes, two joints, one cluster

    MObjectArray groups;
    MIntArray perPolygon;
    MFnMesh(node("triShape")).getConnectedShaders(0, groups, perPolygon);
    ASSERT_EQ(groups.length(), 1u);
    EXPECT_EQ(groups[0], node("sg"));
    float envelope = 1.0f;
    MFnDependencyNode(node("grid_skin")).findPlug("en").getValue(envelope);
    EXPECT_EQ(envelope, 0.0f);
    MPointArray points;
    MFnMesh(node("gridShape")).getPoints(points);
    EXPECT_EQ(points[0].z, 0.0);
    MFloatVectorArray normals;
    EXPECT_EQ(MFnMesh(node("triShape")).getNormals(normals), MS::kSuccess);
    EXPECT_EQ(normals.length(), 0u);
}

TEST_F(AddMesh, RefusesArraysThatDoNotFit) {
    struct Row {
        const char* error;
        std::function<void(k7r_standin::MeshSpec&)> spoil;
    };
    const Row rows[] = {
        {"addMesh: a mesh needs a name", [](auto& m) { m.name.clear(); }},
        {"grid: polygonSizes[1]: a polygon needs at least 3 vertices", [](auto& m) { m.polygonSizes[1] = 2; }},
        {"grid: polygonVertices: expected 7 ids, the sum of polygonSizes", [](auto& m) { m.polygonVertices.pop_back(); }},
        {"grid: polygonVertices[5]: index out of range", [](auto& m) { m.polygonVertices[5] = 5; }},
        {"grid: polygonSizes[0]: a polygon uses a vertex twice", [](auto& m) { m.polygonVertices[2] = 0; }},
        {"grid: normalIds: expected one id per corner", [](auto& m) { m.normalIds.pop_back(); }},
        {"grid: normalIds[6]: index out of range", [](auto& m) { m.normalIds[6] = -1; }},
        {"grid: normalIds: given without normals", [](auto& m) { m.normals.clear(); }},
        {"grid: uvIds[0]: index out of range", [](auto& m) { m.uvIds[0] = 3; }},
        {"grid: weights: expected points x influences weights", [](auto& m) { m.influences = 3; }},
        {"grid: influences: cannot be negative", [](auto& m) { m.influences = -1; }},
        {"grid: deformedPoints: expected one per point", [](auto& m) { m.deformedPoints.pop_back(); }},
        {"grid: shadingGroup: \"persp\" is not a shadingEngine", [](auto& m) { m.shadingGroup = "persp"; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        k7r_standin::newScene();
        const size_t before = nodeCount();
        k7r_standin::MeshSpec mesh = quadAndTriangle();
        row.spoil(mesh);
        std::string error;
        EXPECT_FALSE(k7r_standin::addMesh(mesh, error));
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(nodeCount(), before);
    }
}

} // namespace
