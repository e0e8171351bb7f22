// Mesh, skin and curve queries of the host stand-in: the fan triangulation,
// per-corner normal, UV and colour ids, deformed and rest points, skin
// weight rows, curve CVs, and the fault switch of every such call.
#include <maya/MDagPath.h>
#include <maya/MDagPathArray.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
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

// A pentagon with unsorted vertex ids and a triangle; two UV sets (the
// first with a corner without UV), two colour sets (the second current,
// with unassigned corners); a skin cluster with influences on matrix
// elements 0, 2 and 5 that deforms the mesh; a periodic curve.
const char* const kScene = R"({"format": 1, "newScene": false, "nodes": [
    {"type": "transform", "name": "t"},
    {"type": "mesh", "name": "m", "parent": "t", "data": {
        "points": [[0,0,0], [1,0,0], [2,0,0], [2,1,0], [1,2,0], [0,1,0]],
        "faces": [[1, 2, 3, 4, 5], [0, 1, 5]],
        "normals": [[0,0,1], [0,0,-1], [0.5,0.25,0.125]],
        "faceNormals": [[0, 0, 1, 0, 2], [2, 1, 0]],
        "uvSets": [{"name": "map1", "uvs": [[0,0], [1,0], [0.5,1]], "faces": [[0,1,2,0,1], [2,-1,0]]},
                   {"name": "second", "uvs": [[0.25,0.75]], "faces": [[0,0,0,0,0], [0,0,0]]}],
        "colorSets": [{"name": "cs1", "colors": [[1,0,0,1]], "faces": [[0,0,0,0,0], [0,0,0]]},
                      {"name": "cs2", "colors": [[0,1,0,0.5], [0,0,1,1]], "faces": [[1,0,-1,1,0], [0,1,-1]]}],
        "currentColorSet": "cs2",
        "deformedPoints": [[0,0,5], [1,0,5], [2,0,5], [2,1,5], [1,2,5], [0,1,5]]}},
    {"type": "joint", "name": "j0"}, {"type": "joint", "name": "j1", "parent": "j0"},
    {"type": "joint", "name": "j2", "parent": "j1"},
    {"type": "skinCluster", "name": "skin", "data": {"weights": [
        [0.5, 0.5], [1, 0, 0, 7], [0, 0.25, 0.75], [], [0, 0, 1]]}},
    {"type": "transform", "name": "ct"},
    {"type": "nurbsCurve", "name": "c", "parent": "ct", "attributes": {"form": "periodic"},
     "data": {"degree": 2, "cvs": [[0,0,0], [1,2,0], [3,2,-1], [4,0,0]]}}],
  "connections": [["j1.worldMatrix[0]", "skin.matrix[2]"], ["j0.worldMatrix[0]", "skin.matrix[0]"],
                  ["j2.worldMatrix[0]", "skin.matrix[5]"], ["skin.outputGeometry[0]", "m.inMesh"]]})";

class MeshQueries : public ::testing::Test {
protected:
    void SetUp() override { load(kScene); }
    void TearDown() override { k7r_standin::newScene(); }

    static void load(const std::string& json) {
        std::string error;
        ASSERT_TRUE(k7r_standin::loadSceneText(json, "mesh.json", error)) << error;
    }
    static MObject node(const char* name) {
        for (MItDependencyNodes it; !it.isDone(); it.next()) {
            if (MFnDependencyNode(it.item()).name() == name) return it.item();
        }
        ADD_FAILURE() << "no node " << name;
        return MObject();
    }
    static MDagPath path(const char* name) {
        MDagPath result;
        MDagPath::getAPathTo(node(name), result);
        return result;
    }
    static std::vector<int> ints(const MIntArray& array) {
        std::vector<int> out;
        for (unsigned int i = 0; i < array.length(); ++i) out.push_back(array[i]);
        return out;
    }
    static std::vector<double> zs(const MPointArray& points) {
        std::vector<double> out;
        for (unsigned int i = 0; i < points.length(); ++i) out.push_back(points[i].z);
        return out;
    }
};

// A polygon of n corners is a fan of n - 2 triangles from its first corner;
// getTriangle gives mesh vertex ids and their points.
TEST_F(MeshQueries, PolygonsTriangulateAsAFanFromTheFirstCorner) {
    k7r_standin::setFault("MItMeshPolygon::getTriangle@other");  // a switch for another mesh
    MStatus status;
    MItMeshPolygon it(node("m"), &status);
    ASSERT_EQ(status, MS::kSuccess);
    EXPECT_EQ(it.count(), 2u);
    std::vector<std::vector<int>> triangles;
    std::vector<int> counts;
    for (; !it.isDone(); it.next()) {
        EXPECT_EQ(it.index(), static_cast<unsigned int>(counts.size()));
        int count = -1;
        ASSERT_EQ(it.numTriangles(count), MS::kSuccess);
        counts.push_back(count);
        EXPECT_EQ(it.polygonVertexCount(), static_cast<unsigned int>(count + 2));
        for (int k = 0; k < count; ++k) {
            MPointArray points;
            MIntArray ids;
            ASSERT_EQ(it.getTriangle(k, points, ids, MSpace::kObject), MS::kSuccess);
            ASSERT_EQ(points.length(), 3u);
            for (unsigned int i = 0; i < 3; ++i) {
                // Point i of the file is (x, y) = ids' coordinates; z is 5
                // while the skin cluster deforms the mesh.
                const double expectedX[] = {0, 1, 2, 2, 1, 0};
                EXPECT_EQ(points[i].x, expectedX[ids[i]]);
                EXPECT_EQ(points[i].z, 5.0);
            }
            triangles.push_back(ints(ids));
        }
        MPointArray points;
        MIntArray ids;
        EXPECT_EQ(it.getTriangle(count, points, ids), MS::kInvalidParameter);
        EXPECT_EQ(it.getTriangle(-1, points, ids), MS::kInvalidParameter);
        EXPECT_EQ(it.getTriangle(0, points, ids, MSpace::kWorld), MS::kInvalidParameter);
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 1}));
    EXPECT_EQ(triangles, (std::vector<std::vector<int>>{{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {0, 1, 5}}));
    EXPECT_EQ(it.next(), MS::kFailure);

    ASSERT_EQ(it.reset(), MS::kSuccess);
    EXPECT_EQ(it.index(), 0u);
    MIntArray vertices;
    ASSERT_EQ(it.getVertices(vertices), MS::kSuccess);
    EXPECT_EQ(ints(vertices), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Normal, UV and colour ids are per corner, by the corner's local index.
TEST_F(MeshQueries, PerCornerNormalUvAndColourLookups) {
    MFnMesh mesh(node("m"));
    MFloatVectorArray normals;
    ASSERT_EQ(mesh.getNormals(normals), MS::kSuccess);
    ASSERT_EQ(normals.length(), 3u);
    EXPECT_EQ(normals[2], MFloatVector(0.5f, 0.25f, 0.125f));
    MStringArray sets;
    ASSERT_EQ(mesh.getUVSetNames(sets), MS::kSuccess);
    ASSERT_EQ(mesh.numUVSets(), 2);
    EXPECT_EQ(sets[0], "map1");
    EXPECT_EQ(sets[1], "second");
    EXPECT_EQ(mesh.numColors(), 2);
    EXPECT_EQ(mesh.numColors(MString("cs1")), 1);
    MColorArray colors;
    ASSERT_EQ(mesh.getColors(colors), MS::kSuccess);
    ASSERT_EQ(colors.length(), 2u);
    EXPECT_EQ(colors[0], MColor(0, 1, 0, 0.5f));
    const MString cs1("cs1");
    ASSERT_EQ(mesh.getColors(colors, &cs1), MS::kSuccess);
    EXPECT_EQ(colors.length(), 1u);

    struct Corner {
        int polygon, local, normal;
        bool hasUv;
        float u, v;
        int color;
    };
    const Corner corners[] = {
        {0, 0, 0, true, 0, 0, 1},     {0, 2, 1, true, 0.5f, 1, -1}, {0, 4, 2, true, 1, 0, 0},
        {1, 0, 2, true, 0.5f, 1, 0},  {1, 1, 1, false, 0, 0, 1},    {1, 2, 0, true, 0, 0, -1},
    };
    MItMeshPolygon it(node("m"));
    for (const Corner& c : corners) {
        SCOPED_TRACE(std::to_string(c.polygon) + "/" + std::to_string(c.local));
        it.reset();
        for (int p = 0; p < c.polygon; ++p) it.next();
        MStatus status;
        EXPECT_EQ(it.normalIndex(c.local, &status), c.normal);
        EXPECT_EQ(status, MS::kSuccess);
        float2 uv = {9, 9};
        EXPECT_EQ(it.getUV(c.local, uv, &sets[0]) == MS::kSuccess, c.hasUv);
        EXPECT_EQ(uv[0], c.hasUv ? c.u : 9.0f);  // a failure leaves the pair as it was
        EXPECT_EQ(uv[1], c.hasUv ? c.v : 9.0f);
        ASSERT_EQ(it.getUV(c.local, uv, &sets[1]), MS::kSuccess);
        EXPECT_EQ(uv[0], 0.25f);
        int color = 9;
        EXPECT_EQ(it.getColorIndex(c.local, color), MS::kSuccess);  // -1 is an answer, not a failure
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(it.getColorIndex(c.local, color, &cs1), MS::kSuccess);
        EXPECT_EQ(color, 0);
    }
    // Without a name the first UV set answers; an unknown name or corner fails.
    float2 uv = {9, 9};
    it.reset();
    ASSERT_EQ(it.getUV(1, uv), MS::kSuccess);
    EXPECT_EQ(uv[0], 1.0f);
    const MString unknown("nope");
    int color = 9;
    EXPECT_EQ(it.getUV(0, uv, &unknown), MS::kInvalidParameter);
    EXPECT_EQ(it.getColorIndex(0, color, &unknown), MS::kInvalidParameter);
    EXPECT_EQ(it.getColorIndex(5, color), MS::kInvalidParameter);
    EXPECT_EQ(it.normalIndex(5), -1);
    EXPECT_EQ(color, 9);
    EXPECT_EQ(mesh.getColors(colors, &unknown), MS::kInvalidParameter);
    EXPECT_EQ(colors.length(), 1u);
}

// What a mesh without normals, UV sets and colour sets answers.
TEST_F(MeshQueries, MeshWithoutOptionalData) {
    load(R"({"format": 1, "newScene": false, "nodes": [{"type": "mesh", "name": "bare",
              "data": {"points": [[0,0,0], [1,0,0], [0,1,0]], "faces": [[0, 1, 2]]}}]})");
    MFnMesh mesh(node("bare"));
    MFloatVectorArray normals(2);
    EXPECT_EQ(mesh.getNormals(normals), MS::kSuccess);
    EXPECT_EQ(normals.length(), 0u);
    MStringArray sets;
    EXPECT_EQ(mesh.getUVSetNames(sets), MS::kSuccess);
    EXPECT_EQ(sets.length(), 0u);
    EXPECT_EQ(mesh.numUVSets(), 0);
    EXPECT_EQ(mesh.numColors(), 0);
    MColorArray colors(2);
    EXPECT_EQ(mesh.getColors(colors), MS::kSuccess);
    EXPECT_EQ(colors.length(), 0u);
    MItMeshPolygon it(node("bare"));
    MStatus status;
    EXPECT_EQ(it.normalIndex(0, &status), -1);
    EXPECT_EQ(status, MS::kFailure);
    float2 uv;
    int color = 3;
    EXPECT_EQ(it.getUV(0, uv), MS::kInvalidParameter);
    EXPECT_EQ(it.getColorIndex(0, color), MS::kInvalidParameter);
    EXPECT_EQ(color, 3);
}

// The deformed points while the skin cluster's envelope is not 0, the rest
// points when it is; the polygon iterator takes them when made or reset.
TEST_F(MeshQueries, DeformedOrRestPointsFollowTheEnvelope) {
    MFnMesh mesh(node("m"));
    MPointArray points;
    ASSERT_EQ(mesh.getPoints(points, MSpace::kObject), MS::kSuccess);
    EXPECT_EQ(zs(points), std::vector<double>(6, 5.0));
    EXPECT_EQ(points[4], MPoint(1, 2, 5));

    MItMeshPolygon made(node("m"));
    MPlug envelope = MFnDependencyNode(node("skin")).findPlug("en");
    ASSERT_EQ(envelope.setValue(0.0f), MS::kSuccess);
    ASSERT_EQ(mesh.getPoints(points), MS::kSuccess);
    EXPECT_EQ(zs(points), std::vector<double>(6, 0.0));
    MPointArray triangle;
    MIntArray ids;
    made.getTriangle(0, triangle, ids);
    EXPECT_EQ(zs(triangle), std::vector<double>(3, 5.0));  // taken when it was made
    made.reset();
    made.getTriangle(0, triangle, ids);
    EXPECT_EQ(zs(triangle), std::vector<double>(3, 0.0));

    // Any non-zero envelope deforms fully.
    envelope.setValue(0.25f);
    mesh.getPoints(points);
    EXPECT_EQ(points[0].z, 5.0);
    EXPECT_EQ(mesh.getPoints(points, MSpace::kWorld), MS::kInvalidParameter);

    // Without a skin cluster upstream the deformed points are never reported.
    load(R"({"format": 1, "newScene": false, "nodes": [{"type": "mesh", "name": "m",
              "data": {"points": [[0,0,0], [1,0,0], [0,1,0]], "faces": [[0, 1, 2]],
                       "deformedPoints": [[0,0,1], [1,0,1], [0,1,1]]}}]})");
    ASSERT_EQ(MFnMesh(node("m")).getPoints(points), MS::kSuccess);
    EXPECT_EQ(zs(points), std::vector<double>(3, 0.0));
}

// One weight per influence (the existing matrix elements in logical order)
// for each vertex the geometry iterator visits, in vertex-id order.
TEST_F(MeshQueries, SkinWeightRowsPerVertexComponent) {
    MFnSkinCluster skin(node("skin"));
    MDagPathArray influences;
    ASSERT_EQ(skin.influenceObjects(influences), 3u);
    EXPECT_EQ(influences[0].partialPathName(), "j0");
    EXPECT_EQ(influences[1].partialPathName(), "j1");
    EXPECT_EQ(influences[2].partialPathName(), "j2");

    MDagPath mesh;
    ASSERT_EQ(skin.getPathAtIndex(skin.indexForOutputShape(node("m")), mesh), MS::kSuccess);
    std::vector<std::vector<double>> rows;
    std::vector<int> indices;
    MStatus status;
    for (MItGeometry it(mesh, &status); !it.isDone(); it.next()) {
        MObject component = it.component();
        EXPECT_EQ(component.apiType(), MFn::kMeshVertComponent);
        indices.push_back(it.index());
        MDoubleArray weights;
        unsigned int count = 0;
        ASSERT_EQ(skin.getWeights(mesh, component, weights, count), MS::kSuccess);
        ASSERT_EQ(count, 3u);
        ASSERT_EQ(weights.length(), 3u);
        rows.push_back({weights[0], weights[1], weights[2]});
    }
    ASSERT_EQ(status, MS::kSuccess);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Short rows are padded, long ones cut to the influences; vertices 3
    // (an empty row) and 5 (no row) weigh 0 everywhere.
    EXPECT_EQ(rows, (std::vector<std::vector<double>>{
                        {0.5, 0.5, 0}, {1, 0, 0}, {0, 0.25, 0.75}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}}));

    // The component must be a vertex of the shape the path names, and that
    // shape an output of the cluster.
    MItGeometry vertices(mesh);
    MDoubleArray weights;
    unsigned int count = 0;
    EXPECT_EQ(skin.getWeights(mesh, MObject::kNullObj, weights, count), MS::kInvalidParameter);
    load(R"({"format": 1, "newScene": false, "nodes": [
              {"type": "mesh", "name": "a", "data": {"points": [[0,0,0], [1,0,0], [0,1,0]], "faces": [[0,1,2]]}},
              {"type": "mesh", "name": "b", "data": {"points": [[0,0,0], [1,0,0], [0,1,0]], "faces": [[0,1,2]]}},
              {"type": "joint", "name": "j"},
              {"type": "skinCluster", "name": "s", "data": {"weights": [[1]]}}],
             "connections": [["j.worldMatrix[0]", "s.matrix[0]"], ["s.outputGeometry[0]", "a.inMesh"]]})");
    MFnSkinCluster other(node("s"));
    MItGeometry onA(path("a"));
    MItGeometry onB(path("b"));
    EXPECT_EQ(other.getWeights(path("a"), onA.component(), weights, count), MS::kSuccess);
    EXPECT_EQ(weights[0], 1.0);
    EXPECT_EQ(other.getWeights(path("b"), onB.component(), weights, count), MS::kInvalidParameter);
    EXPECT_EQ(other.getWeights(path("a"), onB.component(), weights, count), MS::kInvalidParameter);
}

TEST_F(MeshQueries, CurveDegreeFormAndCvs) {
    MFnNurbsCurve curve(node("c"));
    EXPECT_EQ(curve.degree(), 2);
    EXPECT_EQ(curve.form(), MFnNurbsCurve::kPeriodic);
    EXPECT_EQ(curve.numCVs(), 4);
    MPointArray cvs;
    ASSERT_EQ(curve.getCVs(cvs, MSpace::kObject), MS::kSuccess);
    ASSERT_EQ(cvs.length(), 4u);
    EXPECT_EQ(cvs[2], MPoint(3, 2, -1, 1));
    EXPECT_EQ(curve.getCVs(cvs, MSpace::kWorld), MS::kInvalidParameter);

    load(R"({"format": 1, "newScene": false, "nodes": [
              {"type": "nurbsCurve", "name": "open", "data": {"degree": 1, "cvs": [[0,0,0], [1,0,0]]}},
              {"type": "nurbsCurve", "name": "closed", "attributes": {"f": 1},
               "data": {"cvs": [[0,0,0], [1,0,0], [1,1,0], [0,0,0]]}}]})");
    EXPECT_EQ(MFnNurbsCurve(node("open")).form(), MFnNurbsCurve::kOpen);
    EXPECT_EQ(MFnNurbsCurve(node("closed")).form(), MFnNurbsCurve::kClosed);
    EXPECT_EQ(MFnNurbsCurve(node("closed")).degree(), 3);
}

// Each switch, given in the scene file, makes its call fail; without it the
// call succeeds. A failed array query leaves the array as it was.
TEST_F(MeshQueries, EveryFaultSwitchMakesItsCallFail) {
    struct Row {
        const char* fault;
        std::function<MStatus()> call;
    };
    const Row rows[] = {
        {"MFnMesh::getPoints@m",
         [] {
             MPointArray points(1, MPoint(7, 7, 7));
             MStatus s = MFnMesh(node("m")).getPoints(points);
             if (!s) {
                 EXPECT_EQ(points.length(), 1u);
             }
             return s;
         }},
        {"MFnMesh::getNormals@m", [] { MFloatVectorArray a; return MFnMesh(node("m")).getNormals(a); }},
        {"MFnMesh::getUVSetNames", [] { MStringArray a; return MFnMesh(node("m")).getUVSetNames(a); }},
        {"MFnMesh::getColors@m", [] { MColorArray a; return MFnMesh(node("m")).getColors(a); }},
        {"MItMeshPolygon@m",
         [] {
             MStatus s;
             MItMeshPolygon it(node("m"), &s);
             if (!s) {
                 EXPECT_TRUE(it.isDone());
             }
             return s;
         }},
        {"MItMeshPolygon::numTriangles@m[0]",
         [] {
             int count = 9;
             MStatus s = MItMeshPolygon(node("m")).numTriangles(count);
             if (!s) {
                 EXPECT_EQ(count, 9);
             }
             return s;
         }},
        {"MItMeshPolygon::getTriangle@m",
         [] {
             MPointArray p;
             MIntArray ids;
             return MItMeshPolygon(node("m")).getTriangle(0, p, ids);
         }},
        {"MItMeshPolygon::getUV@m[0]", [] { float2 uv; return MItMeshPolygon(node("m")).getUV(0, uv); }},
        {"MItMeshPolygon::getColorIndex@m", [] { int c; return MItMeshPolygon(node("m")).getColorIndex(0, c); }},
        {"MItGeometry@m",
         [] {
             MStatus s;
             MItGeometry it(path("m"), &s);
             if (!s) {
                 EXPECT_TRUE(it.isDone());
             }
             return s;
         }},
        {"MFnGeometryFilter::indexForOutputShape@skin",
         [] {
             MStatus s;
             MFnSkinCluster(node("skin")).indexForOutputShape(node("m"), &s);
             return s;
         }},
        {"MFnSkinCluster::getWeights@skin",
         [] {
             MDoubleArray w;
             unsigned int count = 0;
             return MFnSkinCluster(node("skin")).getWeights(path("m"), MItGeometry(path("m")).component(), w, count);
         }},
        {"MFnNurbsCurve::getCVs@c", [] { MPointArray cvs; return MFnNurbsCurve(node("c")).getCVs(cvs); }},
        {"MFnNurbsCurve::setObject@c",
         [] {
             MStatus s;
             MFnNurbsCurve curve(node("c"), &s);
             return s;
         }},
    };
    const std::string scene(kScene);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        load(scene);
        EXPECT_EQ(row.call(), MS::kSuccess);
        load(scene.substr(0, scene.size() - 1) + R"(, "faults": [")" + row.fault + R"("]})");
        EXPECT_NE(row.call(), MS::kSuccess);
    }
}

// A switch on one polygon fails that polygon's calls only.
TEST_F(MeshQueries, PolygonQualifiedSwitchFailsThatPolygonOnly) {
    k7r_standin::setFault("MItMeshPolygon::getTriangle@m[1]");
    k7r_standin::setFault("MItMeshPolygon::numTriangles@m[0]");
    std::vector<bool> triangleOk;
    std::vector<bool> countOk;
    for (MItMeshPolygon it(node("m")); !it.isDone(); it.next()) {
        MPointArray points;
        MIntArray ids;
        int count = 0;
        triangleOk.push_back(it.getTriangle(0, points, ids) == MS::kSuccess);
        countOk.push_back(it.numTriangles(count) == MS::kSuccess);
    }
    EXPECT_EQ(triangleOk, (std::vector<bool>{true, false}));
    EXPECT_EQ(countOk, (std::vector<bool>{false, true}));
}

} // namespace
