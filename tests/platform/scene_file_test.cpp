// Scene files: the documented example loads; malformed files are refused
// with "<file>: <JSON path>: <what>" and leave a new scene.
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MSelectionList.h>

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// TearDown loads a new scene, so the next test starts from the default nodes and not from whatever
// this test loaded.
class SceneFile : public ::testing::Test {
protected:
    void TearDown() override { k7r_standin::newScene(); }

    // Names of all dependency nodes in iterator order. Tests compare these against ordered lists,
    // so the iteration order is part of what they check.
    static std::vector<std::string> nodeNames() {
        std::vector<std::string> names;
        for (MItDependencyNodes it; !it.isDone(); it.next()) {
            names.push_back(MFnDependencyNode(it.item()).name().asChar());
        }
        return names;
    }
};

// Reads SCENE_FORMAT.md from the source tree and returns the body of the first json fence after
// the "## A complete example" heading. It returns an empty string when the heading or either fence
// is missing.
std::string documentedExample() {
    std::ifstream file(std::string(K7R_SOURCE_DIR) + "/platform/maya/SCENE_FORMAT.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string doc = text.str();
    size_t section = doc.find("## A complete example");
    size_t start = doc.find("```json\n", section);
    // Searching from start + 8 skips the eight characters of the opening fence line, so the
    // opening backticks are not taken as the closing fence.
    size_t end = doc.find("```", start + 8);
    // The npos checks come after all three finds. A search from an npos start finds nothing, so a
    // missing heading leaves start at npos as well, and the function returns before the substring
    // is taken.
    if (section == std::string::npos || start == std::string::npos || end == std::string::npos) {
        return std::string();
    }
    // The substring starts just past the opening fence line and has length end - start - 8, so it
    // stops right before the closing backticks.
    return doc.substr(start + 8, end - start - 8);
}

TEST_F(SceneFile, DocumentedExampleLoads) {
    std::string error;
    ASSERT_TRUE(k7r_standin::loadSceneText(documentedExample(), "example.json", error)) << error;
    // The default scene's ten nodes come first, followed by the example's nodes in file order.
    EXPECT_EQ(nodeNames(),
              (std::vector<std::string>{"lambert1", "initialShadingGroup", "persp", "perspShape",
                                        "top", "topShape", "front", "frontShape", "side",
                                        "sideShape", "shoulder", "elbow", "bindPose1", "sleeve",
                                        "sleeveShape", "skinCluster1", "lamp", "lampShape"}));
    MSelectionList selection;
    ASSERT_EQ(MGlobal::getActiveSelectionList(selection), MS::kSuccess);
    // The example's selection is expected to hold exactly one node, and that node is elbow.
    ASSERT_EQ(selection.length(), 1u);
    MObject selected;
    selection.getDependNode(0, selected);
    EXPECT_EQ(MFnDagNode(selected).partialPathName(), "elbow");
}

// Each row pairs a malformed file with its exact message. The JSON path starts at $, adds .key for
// object members and [i] for array elements, and points at the value that broke the rule.
TEST_F(SceneFile, MalformedFilesAreRefused) {
    // One row of the table: the file text and the exact message it must produce.
    struct Row {
        const char* json;
        const char* error;
    };
    const Row rows[] = {
        {R"([])", "t.json: $: expected an object"},
        {R"({"nodes": []})", "t.json: $: missing \"format\""},
        {R"({"format": 2})", "t.json: $.format: only format 1 is known"},
        {R"({"format": 1, "colour": 1})", "t.json: $.colour: unknown key"},
        {R"({"format": 1, "linearUnit": "furlong"})",
         "t.json: $.linearUnit: expected mm, cm, m, km, in, ft, yd or mi"},
        {R"({"format": 1, "nodes": [{"type": "teapot", "name": "t"}]})",
         "t.json: $.nodes[0].type: unknown node type \"teapot\""},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "a b"}]})",
         "t.json: $.nodes[0].name: \"a b\" is not a name (letters, digits, _ and : only)"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "persp"}]})",
         "t.json: $.nodes[0].name: the name \"persp\" is taken"},
        {R"({"format": 1, "nodes": [{"type": "camera", "name": "persp", "existing": true}]})",
         "t.json: $.nodes[0].type: the existing node has another type"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t", "parent": "nowhere"}]})",
         "t.json: $.nodes[0].parent: no node \"nowhere\""},
        {R"({"format": 1, "nodes": [{"type": "lambert", "name": "l", "parent": "persp"}]})",
         "t.json: $.nodes[0]: only DAG nodes have parents"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t",
              "attributes": {"translateX": "far"}}]})",
         "t.json: $.nodes[0].attributes.translateX: expected a number"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t",
              "attributes": {"visibility": 0}}]})",
         "t.json: $.nodes[0].attributes.visibility: expected true or false"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t",
              "attributes": {"translate": [1, 2]}}]})",
         "t.json: $.nodes[0].attributes.translate: expected 3 values"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t",
              "attributes": {"colour": 1}}]})",
         "t.json: $.nodes[0].attributes.colour: t has no attribute \"colour\""},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t",
              "attributes": {"rotateOrder": 6}}]})",
         "t.json: $.nodes[0].attributes.rotateOrder: expected a field name or 0 to 5"},
        {R"({"format": 1, "nodes": [{"type": "skinCluster", "name": "s",
              "attributes": {"matrix": null}}]})",
         "t.json: $.nodes[0].attributes.matrix: null only makes an array element exist"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t",
              "dynamic": [{"long": "tx", "type": "float"}]}]})",
         "t.json: $.nodes[0].dynamic[0]: the name tx or one of its names is taken on this node"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t",
              "dynamic": [{"long": "k", "type": "quaternion"}]}]})",
         "t.json: $.nodes[0].dynamic[0].type: unknown attribute type \"quaternion\""},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t", "data": {}}]})",
         "t.json: $.nodes[0].data: a transform node takes no data block"},
        {R"({"format": 1, "connections": [["persp.translateX", "top.translateX"],
                                           ["side.translateX", "top.tx"]]})",
         "t.json: $.connections[1][1]: this plug has a source already"},
        {R"({"format": 1, "connections": [["persp.worldMatrix", "top.translateX"]]})",
         "t.json: $.connections[0][0]: connect an element of the array: worldMatrix[i]"},
        {R"({"format": 1, "nodes": [{"type": "layeredTexture", "name": "l"}],
             "connections": [["persp.message", "l.inputs.color"]]})",
         "t.json: $.connections[0][1]: an element index is missing on the way to this plug"},
        {R"({"format": 1, "connections": [["persp", "top.translateX"]]})",
         "t.json: $.connections[0][0]: expected node.attribute"},
        {R"({"format": 1, "nodes": [{"type": "mesh", "name": "m",
              "data": {"points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 3]]}}]})",
         "t.json: $.nodes[0].data.faces[0][2]: index out of range"},
        {R"({"format": 1, "nodes": [{"type": "mesh", "name": "m",
              "data": {"points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]],
                       "normals": [[0, 0, 1]], "faceNormals": [[0, 0]]}}]})",
         "t.json: $.nodes[0].data.faceNormals[0]: expected 3 corners, as in faces"},
        {R"({"format": 1, "nodes": [{"type": "mesh", "name": "m",
              "data": {"points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]],
                       "shadingGroups": ["persp"]}}]})",
         "t.json: $.nodes[0].data.shadingGroups[0]: not a shadingEngine"},
        {R"({"format": 1, "nodes": [{"type": "animCurveTL", "name": "c",
              "data": {"keys": [{"time": 2, "value": 0}, {"time": 1, "value": 1}]}}]})",
         "t.json: $.nodes[0].data.keys[1].time: keys must come in ascending time"},
        {R"({"format": 1, "nodes": [{"type": "clip", "name": "c",
              "data": {"members": [{"curve": "persp", "plug": "persp.tx"}]}}]})",
         "t.json: $.nodes[0].data.members[0].curve: not an anim curve"},
        {R"({"format": 1, "selection": ["Shape"]})", "t.json: $.selection[0]: no node \"Shape\""},
        {R"({"format": 1, "faults": ["MFnMesh::explode"]})",
         "t.json: $.faults[0]: unknown host call \"MFnMesh::explode\""},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "a"},
              {"type": "transform", "name": "c", "parent": "a"},
              {"type": "transform", "name": "c", "parent": "a"}]})",
         "t.json: $.nodes[2].name: the name \"c\" is taken"},
        {R"({"format": 1, "nodes": [{"type": "lambert", "name": "m"},
              {"type": "transform", "name": "m"}]})",
         "t.json: $.nodes[1].name: the name \"m\" is taken"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "a"},
              {"type": "transform", "name": "m", "parent": "a"}, {"type": "lambert", "name": "m"}]})",
         "t.json: $.nodes[2].name: the name \"m\" is taken"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "a"},
              {"type": "transform", "name": "b"}, {"type": "transform", "name": "c", "parent": "a"},
              {"type": "transform", "name": "c", "parent": "b"},
              {"type": "transform", "name": "x", "parent": "c"}]})",
         "t.json: $.nodes[4].parent: \"c\" names more than one node"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "a"},
              {"type": "transform", "name": "b", "parent": "a"},
              {"type": "transform", "name": "x", "parent": "|b"}]})",
         "t.json: $.nodes[2].parent: no node \"|b\""},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "a"},
              {"type": "transform", "name": "b", "parent": "a"},
              {"type": "transform", "name": "x", "parent": "a|z"}]})",
         "t.json: $.nodes[2].parent: no node \"a|z\""},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "a"},
              {"type": "transform", "name": "b", "parent": "a"},
              {"type": "transform", "name": "a", "existing": true, "parent": "a|b"}]})",
         "t.json: $.nodes[2].parent: a node cannot be its own ancestor"},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "a"},
              {"type": "transform", "name": "b", "parents": ["a", "|a"]}]})",
         "t.json: $.nodes[1].parents[1]: \"|a\" is a parent already"},
        {R"({"format": 1, "format": 1})", "t.json: $: duplicate key \"format\""},
        {R"({"format": 1, "nodes": [{"type": "transform", "name": "t"},
              {"type": "transform", "name": "u", "attributes": {"tx": 1, "ty": 2, "tx": 3}}]})",
         "t.json: $.nodes[1].attributes: duplicate key \"tx\""},
        {R"({"format": 1, "connections": [["persp.tx", "top.tx"]], "nodes": [],
             "connections": []})",
         "t.json: $: duplicate key \"connections\""},
    };
    // Each row is loaded on its own and must fail. The streamed JSON identifies which row failed,
    // and the whole error string must match.
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(k7r_standin::loadSceneText(row.json, "t.json", error)) << row.json;
        EXPECT_EQ(error, row.error);
    }
    // A large object finds its duplicate the same way.
    std::string many = R"({"format": 1, "workspace": {)";
    // Writes 40 distinct keys, k0 to k39, and then repeats k17 at the very end. The duplicate must
    // be found even in a large object, far from its first use.
    for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i) + "\": 0, ";
    many += R"("k17": 1}})";
    std::string error;
    EXPECT_FALSE(k7r_standin::loadSceneText(many, "t.json", error));
    EXPECT_EQ(error, "t.json: $.workspace: duplicate key \"k17\"");
}

// Objects and arrays nest at most 128 deep. A compound attribute nested as
// deep as that allows loads (the readers of declarations and values follow
// the nesting call by call); one level more is refused where it starts.
TEST_F(SceneFile, NestingIsBoundedAt128Levels) {
    // $, nodes, the node, dynamic and the first declaration take five
    // levels; each compound adds its children array and the child's object.
    auto compoundChain = [](int compounds) {
        // compoundChain(n) nests n compound declarations, each inside the previous one's children
        // array, and ends with a single double named leaf. Each compound is closed with "]}", and
        // the final "]}]}" closes dynamic, the node, nodes and the root object.
        std::string text =
            R"({"format": 1, "nodes": [{"type": "transform", "name": "t", "dynamic": [)";
        for (int i = 0; i < compounds; ++i) {
            text += R"({"long": "c)" + std::to_string(i) +
                    R"(", "type": "compound", "children": [)";
        }
        text += R"({"long": "leaf", "type": "double"})";
        for (int i = 0; i < compounds; ++i) text += "]}";
        return text + "]}]}";
    };
    std::string error;
    // 61 compounds place the leaf object at level 5 + 2 × 61 = 127, which is within the 128 limit.
    ASSERT_TRUE(k7r_standin::loadSceneText(compoundChain(61), "t.json", error)) << error;
    MItDependencyNodes it;
    while (!it.isDone() && MFnDependencyNode(it.item()).name() != "t") it.next();
    ASSERT_FALSE(it.isDone());
    MStatus status;
    // Finding the innermost plug shows the whole chain of declarations was built, not only parsed.
    MFnDependencyNode(it.item()).findPlug("leaf", &status);
    EXPECT_EQ(status, MS::kSuccess);

    // 62 compounds place the leaf at level 5 + 2 × 62 = 129. Because levels are 5 + 2n, they are
    // always odd, so 127 is the deepest chain that loads. The expected path names the leaf object
    // through 62 children[0] steps.
    std::string path = "$.nodes[0].dynamic[0]";
    for (int i = 0; i < 62; ++i) path += ".children[0]";
    EXPECT_FALSE(k7r_standin::loadSceneText(compoundChain(62), "t.json", error));
    EXPECT_EQ(error, "t.json: " + path + ": nested deeper than 128 levels");
}

// References by path: from the world or by the end of a path; a selected
// path chooses the instance.
TEST_F(SceneFile, NodesAreReferencedByPaths) {
    std::string error;
    // With "newScene": false the scene holds only the file's nodes, as RefusedFileLeavesANewScene
    // shows. Both c nodes may share a name because their parents differ. The mesh s has two
    // parents, d and e, so it has two instances.
    ASSERT_TRUE(k7r_standin::loadSceneText(
        R"({"format": 1, "newScene": false, "nodes": [
             {"type": "transform", "name": "a"}, {"type": "transform", "name": "b"},
             {"type": "transform", "name": "c", "parent": "a"},
             {"type": "transform", "name": "c", "parent": "|b"},
             {"type": "transform", "name": "d", "parent": "b|c"},
             {"type": "transform", "name": "e", "parent": "|a|c"},
             {"type": "mesh", "name": "s", "parents": ["d", "e"]}],
            "selection": ["e|s", "b|c|d|s", "|a|c|e"]})",
        "paths.json", error))
        << error;
    MSelectionList selection;
    ASSERT_EQ(MGlobal::getActiveSelectionList(selection), MS::kSuccess);
    std::vector<std::string> selected;
    for (unsigned int i = 0; i < selection.length(); ++i) {
        MDagPath path;
        ASSERT_EQ(selection.getDagPath(i, path), MS::kSuccess);
        selected.push_back(path.fullPathName().asChar());
    }
    // "e|s" matches by the end of a path and picks the instance under e. "b|c|d|s" picks the one
    // under d. "|a|c|e" is read from the world.
    EXPECT_EQ(selected, (std::vector<std::string>{"|a|c|e|s", "|b|c|d|s", "|a|c|e"}));
}

// "existing" changes a node of the new scene instead of making one.
TEST_F(SceneFile, ExistingNodesAreChanged) {
    std::string error;
    // With "existing", persp is not created again: it is reparented under the new rig and gets its
    // visibility changed.
    ASSERT_TRUE(k7r_standin::loadSceneText(
        R"({"format": 1, "nodes": [{"type": "transform", "name": "rig"},
             {"type": "transform", "name": "persp", "existing": true, "parent": "rig",
              "attributes": {"visibility": false}}]})",
        "existing.json", error))
        << error;
    MObject persp;
    for (MItDependencyNodes it; !it.isDone(); it.next()) {
        if (MFnDependencyNode(it.item()).name() == "persp") persp = it.item();
    }
    MFnDagNode dag(persp);
    EXPECT_EQ(dag.fullPathName(), "|rig|persp");
    // One parent means the reparenting replaced the world parent; it did not add a second
    // instance.
    EXPECT_EQ(dag.parentCount(), 1u);
    EXPECT_FALSE(dag.findPlug("visibility").asBool());
    // 11 is the ten default nodes plus rig, so persp was changed in place and not duplicated.
    EXPECT_EQ(nodeNames().size(), 11u);
}

// JSON has no NaN or infinities: "nan", "inf" and "-inf" stand for them where
// a number is expected; any other text is still refused.
TEST_F(SceneFile, NumbersMayBeNanOrInfinite) {
    std::string error;
    // The lowercase strings are accepted for plain attributes, inside a three-value compound such
    // as color, and for a dynamic attribute's value.
    ASSERT_TRUE(k7r_standin::loadSceneText(
        R"({"format": 1, "newScene": false, "nodes": [{"type": "lambert", "name": "l",
             "attributes": {"translucence": "nan", "refractiveIndex": "inf",
                            "color": ["-inf", 0, 1]},
             "dynamic": [{"long": "d", "type": "double", "value": "nan"}]}]})",
        "special.json", error))
        << error;
    MObject node;
    // Keeps the last node the iterator yields. Here the scene holds only the file's lambert, so
    // that node is l.
    for (MItDependencyNodes it; !it.isDone(); it.next()) node = it.item();
    const MFnDependencyNode lambert(node);
    EXPECT_TRUE(std::isnan(lambert.findPlug("translucence").asFloat()));
    EXPECT_TRUE(std::isnan(lambert.findPlug("d").asDouble()));
    EXPECT_EQ(lambert.findPlug("refractiveIndex").asFloat(), INFINITY);
    // The first element of color lands on its colorR child.
    EXPECT_EQ(lambert.findPlug("colorR").asFloat(), -INFINITY);

    EXPECT_FALSE(k7r_standin::loadSceneText(
        R"({"format": 1, "nodes": [{"type": "lambert", "name": "l",
             "attributes": {"translucence": "NaN"}}]})",
        "special.json", error));
    // The match is case-sensitive, so "NaN" gets the ordinary number error.
    EXPECT_EQ(error, "special.json: $.nodes[0].attributes.translucence: expected a number");
}

// Every data block of the format, with references to nodes defined later
// and to the new scene's shading group.
TEST_F(SceneFile, DataBlocksLoad) {
    std::string error;
    // blinn1SG is used in shadingGroups before the node list defines it. initialShadingGroup comes
    // from the new scene.
    EXPECT_TRUE(k7r_standin::loadSceneText(R"({"format": 1, "nodes": [
        {"type": "transform", "name": "pCube1"},
        {"type": "mesh", "name": "pCubeShape1", "parent": "pCube1", "data": {
            "points": [[-1,-1,1], [1,-1,1], [1,1,1], [-1,1,1]], "faces": [[0, 1, 2, 3]],
            "normals": [[0, 0, 1]], "faceNormals": [[0, 0, 0, 0]],
            "uvSets": [{"name": "map1", "uvs": [[0,0], [1,0], [1,1], [0,1]], "faces": [[0, 1, 2, 3]]}],
            "colorSets": [{"name": "colorSet1", "colors": [[1,0,0,1]], "faces": [[0, 0, -1, 0]]}],
            "currentColorSet": "colorSet1", "shadingGroups": ["initialShadingGroup", "blinn1SG"],
            "faceShadingGroups": [1],
            "deformedPoints": [[-1,-1,2], [1,-1,2], [1,1,2], [-1,1,2]]}},
        {"type": "nurbsCurve", "name": "curve", "parent": "pCube1",
         "data": {"degree": 3, "cvs": [[0,0,0], [1,2,0], [3,2,0], [4,0,0]]}},
        {"type": "skinCluster", "name": "skin", "data": {"weights": [[1, 0], [0.5, 0.5]]}},
        {"type": "animCurveTA", "name": "pCube1_rotateY", "data": {"timeUnit": "ntsc",
            "keys": [{"time": 1, "value": 0, "inTangent": "linear", "outTangent": "linear"},
                     {"time": 24, "value": {"rad": 1.5}, "outTangent": "step"}]}},
        {"type": "clip", "name": "walk", "data": {"timeUnit": "film", "sourceStart": 1,
            "sourceDuration": 23, "members": [{"curve": "pCube1_rotateY", "plug": "pCube1.ry"}]}},
        {"type": "character", "name": "hero", "data": {"sourceClips": ["walk"]}},
        {"type": "shadingEngine", "name": "blinn1SG"}]})",
                                           "blocks.json", error))
        << error;
    MObject mesh;
    // Keeps the last mesh found, and pCubeShape1 is the only mesh here.
    for (MItDependencyNodes it(MFn::kMesh); !it.isDone(); it.next()) mesh = it.item();
    MObjectArray groups;
    MIntArray perFace;
    // For instance 0, groups follow the shadingGroups order and perFace holds each face's index
    // into groups. faceShadingGroups [1] therefore puts the one face in blinn1SG.
    ASSERT_EQ(MFnMesh(mesh).getConnectedShaders(0, groups, perFace), MS::kSuccess);
    ASSERT_EQ(groups.length(), 2u);
    EXPECT_EQ(MFnDependencyNode(groups[0]).name(), "initialShadingGroup");
    EXPECT_EQ(MFnDependencyNode(groups[1]).name(), "blinn1SG");
    ASSERT_EQ(perFace.length(), 1u);
    EXPECT_EQ(perFace[0], 1);
}

// A good file loaded without a new scene turns on a fault. Then a refused file resets the scene to
// its defaults and clears that fault. Unreadable and cut-off files are refused too.
TEST_F(SceneFile, RefusedFileLeavesANewScene) {
    std::string error;
    ASSERT_TRUE(k7r_standin::loadSceneText(
        R"({"format": 1, "newScene": false, "nodes": [{"type": "transform", "name": "a"}],
            "faults": ["MItDag"]})",
        "good.json", error));
    EXPECT_EQ(nodeNames(), std::vector<std::string>{"a"});
    // Each name in the file's faults list switches on that host call's fault.
    EXPECT_TRUE(k7r_standin::hasFault("MItDag"));

    EXPECT_FALSE(k7r_standin::loadSceneText(R"({"format": 1, "nodes": [{"name": "b"}]})",
                                            "bad.json", error));
    EXPECT_EQ(error, "bad.json: $.nodes[0]: missing \"type\"");
    // After the refusal, neither a nor a partly loaded b remains; only the ten default nodes are
    // left.
    EXPECT_EQ(nodeNames(), (std::vector<std::string>{"lambert1", "initialShadingGroup", "persp",
                                                     "perspShape", "top", "topShape", "front",
                                                     "frontShape", "side", "sideShape"}));
    // The refusal also turns off the fault switched on by the earlier file.
    EXPECT_FALSE(k7r_standin::hasFault("MItDag"));

    EXPECT_FALSE(k7r_standin::loadSceneText("{\"format\": 1,", "cut.json", error));
    // rfind from position 0 returns 0 only when error starts with this prefix; the details of the
    // parse error that follow are not compared.
    EXPECT_EQ(error.rfind("cut.json: $: parse error", 0), 0u) << error;
    EXPECT_FALSE(k7r_standin::loadSceneFile("/nonexistent/scene.json", error));
    // A file that cannot be read is reported at path $, together with the system's error text.
    EXPECT_EQ(error, "/nonexistent/scene.json: $: cannot be read: No such file or directory");
}

} // namespace
