// The host stand-in's own choices: partial path names, value conversions,
// connection and element order, iteration, fault switches.
#include <maya/MDagPath.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MColor.h>
#include <maya/MFnIkJoint.h>
#include <maya/MFnLambertShader.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MFnTransform.h>
#include <maya/MItDag.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Fixture for every test below: load builds a scene from node text, node and plug find things by
// name, and TearDown resets to a new scene so one test's nodes never reach the next.
class SceneGraph : public ::testing::Test {
protected:
    void load(const std::string& nodes, const std::string& rest = "") {
        // Wraps the node list in a format 1 document with newScene false; rest, when given,
        // follows after a comma as sibling keys, so a rest of "connections": [...] sits beside
        // "nodes".
        std::string json = R"({"format": 1, "newScene": false, "nodes": [)" + nodes + "]" +
                           (rest.empty() ? "" : ", " + rest) + "}";
        std::string error;
        // On failure the loader's error text is printed with the assertion.
        ASSERT_TRUE(k7r_standin::loadSceneText(json, "test.json", error)) << error;
    }
    void TearDown() override { k7r_standin::newScene(); }

    // Linear scan over all dependency nodes returning the first whose name matches, so with
    // duplicate names such as the two "b" transforms the earliest in iteration order wins; a miss
    // records a non-fatal failure and returns a null MObject.
    static MObject node(const char* name) {
        for (MItDependencyNodes it; !it.isDone(); it.next()) {
            if (MFnDependencyNode(it.item()).name() == name) return it.item();
        }
        ADD_FAILURE() << "no node " << name;
        return MObject();
    }
    static MPlug plug(const char* nodeName, const char* attribute) {
        MStatus status;
        // findPlug takes a long or a short attribute name, as the "color" and "c" lookups below
        // rely on.
        MPlug result = MFnDependencyNode(node(nodeName)).findPlug(attribute, &status);
        // A failed lookup is recorded but the plug is still returned, so the test carries on.
        EXPECT_EQ(status, MS::kSuccess) << nodeName << "." << attribute;
        return result;
    }
    // Plug names come back with short attribute names, e.g. "sg.ss" for surfaceShader, which is
    // why expected lists use those.
    static std::vector<std::string> names(const MPlugArray& plugs) {
        std::vector<std::string> out;
        for (unsigned int i = 0; i < plugs.length(); ++i) out.push_back(plugs[i].name().asChar());
        return out;
    }
};

// Shortest unique suffix of the full path; the same whichever route reached
// the node; instances get one name per path.
TEST_F(SceneGraph, PartialPathNamesAreShortestUniqueSuffixes) {
    // Two chains a|b|c and d|b|c share the names b and c, so neither resolves by leaf name; shape
    // is instanced under e and f; lone is the one unique deep leaf.
    load(R"({"type": "transform", "name": "a"},
            {"type": "transform", "name": "b", "parent": "a"},
            {"type": "transform", "name": "c", "parent": "a|b"},
            {"type": "transform", "name": "d"},
            {"type": "transform", "name": "b", "parent": "d"},
            {"type": "transform", "name": "c", "parent": "d|b"},
            {"type": "transform", "name": "e"},
            {"type": "transform", "name": "f"},
            {"type": "mesh", "name": "shape", "parents": ["e", "f"]},
            {"type": "transform", "name": "lone", "parent": "e"})");
    std::map<std::string, std::string> byFullPath;
    for (MItDag it; !it.isDone(); it.next()) {
        MDagPath path;
        it.getPath(path);
        // Keyed by full path so each instance path is checked separately; the world's path gives
        // an empty full and partial name, hence the {"", ""} entry.
        byFullPath[path.fullPathName().asChar()] = path.partialPathName().asChar();
    }
    // E.g. |a|b|c: "c" also ends |d|b|c and so does "b|c", so the partial name is the whole
    // relative path "a|b|c"; "lone" ends no other path.
    const std::map<std::string, std::string> expected = {
        {"", ""},           {"|a", "a"},         {"|a|b", "a|b"},         {"|a|b|c", "a|b|c"},
        {"|d", "d"},        {"|d|b", "d|b"},     {"|d|b|c", "d|b|c"},     {"|e", "e"},
        {"|f", "f"},        {"|e|shape", "e|shape"}, {"|f|shape", "f|shape"}, {"|e|lone", "lone"}};
    EXPECT_EQ(byFullPath, expected);

    // Through child(), through the node iterator and through a connection-free
    // attach, a node's name is its first path's.
    MFnDagNode top(node("d"));
    // d's first child is its b, and that b's first child is c, so the result must match the d
    // branch, not a|b|c.
    MFnDagNode viaChild(MFnDagNode(top.child(0)).child(0));
    EXPECT_EQ(viaChild.partialPathName(), "d|b|c");
    MFnDagNode instanced(node("shape"));
    EXPECT_EQ(instanced.parentCount(), 2u);
    // shape has two paths; the function set built from the object reports the first, under e.
    EXPECT_EQ(instanced.partialPathName(), "e|shape");
}

// On a random scene with few names, many repeats and instancing, every
// path's partial path name is the shortest end of its full path that no
// other path ends with, found here by comparing each path with every other.
// Popping a path gives its parent's path; a node reached through its object
// is named by its first path; a node with several paths is instanced.
TEST_F(SceneGraph, PartialPathNamesMatchTheirDefinition) {
    // A fixed seed makes the random scene the same on every run.
    std::mt19937 random(7);
    const int count = 80;
    // firstPath[k] is the full path of node k through its first parent; index 0 is the world, with
    // an empty path.
    std::vector<std::string> firstPath{""};                // by node, 0 is the world
    // childNames[k] records names already given to children of node k, so no two siblings share a
    // name.
    std::vector<std::vector<std::string>> childNames(1);
    std::string nodes;
    for (int i = 1; i <= count; ++i) {
        // First parent is any earlier node or the world (0..i-1).
        std::vector<int> parents{static_cast<int>(random() % i)};
        const int other = 1 + static_cast<int>(random() % i);
        // A second parent is kept only for a non-world first parent, an existing distinct node,
        // and one time in three; e.g. i=5, parents {2}, other=3 gives a node instanced under 2 and
        // 3.
        if (parents[0] != 0 && other < i && other != parents[0] && random() % 3 == 0) {
            parents.push_back(other);
        }
        // Starts from the unique name n<i> and may swap in a, b or c, which makes repeated names
        // common.
        std::string name = "n" + std::to_string(i);
        for (const char* candidate : {"a", "b", "c"}) {
            bool free = true;
            for (int p : parents) {
                // A candidate already used by a sibling under any of the parents is refused.
                for (const std::string& taken : childNames[p]) free = free && taken != candidate;
                // While it is made, a node is at the top: it would match a
                // reference that starts with its own name.
                free = free && firstPath[p].compare(0, firstPath[p].find('|', 1),
                                                    std::string("|") + candidate) != 0;
            }
            // Each free candidate is taken with chance 3/4; if all are skipped the node keeps
            // n<i>.
            if (free && random() % 4 != 0) {
                name = candidate;
                break;
            }
        }
        // Parents are referred to by their first full path; a world parent adds no reference, so
        // such a node is loaded at the top.
        std::string references;
        for (int p : parents) {
            childNames[p].push_back(name);
            if (p != 0) references += (references.empty() ? "\"" : ", \"") + firstPath[p] + "\"";
        }
        firstPath.push_back(firstPath[parents[0]] + "|" + name);
        childNames.emplace_back();
        // Nodes are emitted in index order, so each parent reference names a node defined earlier.
        nodes += std::string(i > 1 ? ", " : "") + R"({"type": "transform", "name": ")" + name + "\"" +
                 (references.empty() ? "" : R"(, "parents": [)" + references + "]") + "}";
    }
    load(nodes);

    std::vector<std::vector<std::string>> paths;  // names below the world
    std::map<std::string, std::string> partialByFull;
    // Counts the DAG paths reaching each node, keyed by the node's own full path name, which is
    // its first path.
    std::map<std::string, int> pathsPerNode;
    for (MItDag it; !it.isDone(); it.next()) {
        MDagPath path;
        ASSERT_EQ(it.getPath(path), MS::kSuccess);
        const std::string full = path.fullPathName().asChar();
        // The world has an empty full path and is not part of the definition being checked.
        if (full.empty()) continue;
        partialByFull[full] = path.partialPathName().asChar();
        ++pathsPerNode[MFnDagNode(path.node()).fullPathName().asChar()];
        std::vector<std::string> names;
        // Splits "|a|b" into names: at=1 finds the bar at 2 giving "a", then at=3 finds none
        // giving "b".
        for (size_t at = 1, bar = 0; bar != std::string::npos; at = bar + 1) {
            bar = full.find('|', at);
            names.push_back(full.substr(at, bar == std::string::npos ? bar : bar - at));
        }
        paths.push_back(names);
        MDagPath parent = path;
        ASSERT_EQ(parent.pop(), MS::kSuccess);
        // For a top-level "|a", rfind returns 0, so the expected parent is the world's empty path.
        EXPECT_EQ(parent.fullPathName().asChar(), full.substr(0, full.rfind('|')));
        EXPECT_EQ(parent.length() + 1, path.length());
    }
    auto join = [](std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
        std::string text;
        for (auto at = from; at != to; ++at) text += (text.empty() ? "" : "|") + *at;
        return text;
    };
    for (const std::vector<std::string>& path : paths) {
        const std::string full = "|" + join(path.begin(), path.end());
        std::string expected = full;
        // Tries suffix lengths from 1 upward and stops at the first length no other path shares;
        // if every length is shared, expected stays the full path with its leading bar.
        for (size_t length = 1; length <= path.size() && expected == full; ++length) {
            bool shared = false;
            for (const std::vector<std::string>& other : paths) {
                // Skips the path itself and paths too short to end with length names.
                if (&other == &path || other.size() < length) continue;
                // Compares this path's last length names with the other path's last length names.
                shared = shared || std::equal(path.end() - length, path.end(), other.end() - length);
            }
            if (!shared) expected = join(path.end() - length, path.end());
        }
        EXPECT_EQ(partialByFull[full], expected) << full;
    }
    int index = 0;
    // Nodes are yielded in creation order without the world, so the k-th node matches
    // firstPath[k], and the final count equals the number loaded.
    for (MItDependencyNodes it; !it.isDone(); it.next()) {
        MFnDagNode node(it.item());
        ++index;
        EXPECT_EQ(node.fullPathName().asChar(), firstPath[index]);
        EXPECT_EQ(node.partialPathName().asChar(), partialByFull[firstPath[index]]);
        // Instanced exactly when the DAG walk reached the node by more than one path.
        EXPECT_EQ(node.isInstanced(), pathsPerNode[firstPath[index]] > 1) << firstPath[index];
    }
    EXPECT_EQ(index, count);
}

// Reads convert among numbers; text and numbers never convert.
TEST_F(SceneGraph, ValueConversions) {
    // One dynamic attribute per value type, plus a string holding digits and a message attribute
    // with no value.
    load(R"({"type": "transform", "name": "t", "dynamic": [
              {"long": "b", "type": "bool", "value": true},
              {"long": "i", "type": "int", "value": -7},
              {"long": "sh", "type": "short", "value": 300},
              {"long": "f", "type": "float", "value": 0.1},
              {"long": "d", "type": "double", "value": -2.75},
              {"long": "e", "type": "enum", "fields": ["x", "y", "z"], "value": "z"},
              {"long": "text", "type": "string", "value": "12"},
              {"long": "m", "type": "message"}]})");
    // Expected success and value for each read type; values are checked even when a read fails, to
    // show a refused read leaves its output as it was.
    struct Row {
        const char* attribute;
        bool floatOk;
        float asFloat;
        bool intOk;
        int asInt;
        bool boolOk;
        bool asBool;
        bool textOk;
    };
    // Worked rows: 0.1 reads as int 0 and -2.75 as -2; enum "z" is field 2; any nonzero number
    // reads as bool true.
    const Row rows[] = {
        {"b", true, 1.0f, true, 1, true, true, false},
        {"i", true, -7.0f, true, -7, true, true, false},
        {"sh", true, 300.0f, true, 300, true, true, false},
        {"f", true, 0.1f, true, 0, true, true, false},
        {"d", true, -2.75f, true, -2, true, true, false},  // truncation toward zero
        {"e", true, 2.0f, true, 2, true, true, false},
        {"text", false, 9.0f, false, 9, false, false, true},  // refused: unchanged
        {"m", false, 9.0f, false, 9, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.attribute);
        MPlug p = plug("t", row.attribute);
        // Sentinels 9 and false are what a refused read must leave behind.
        float f = 9.0f;
        int i = 9;
        bool b = false;
        MString text("unchanged");
        EXPECT_EQ(p.getValue(f) == MS::kSuccess, row.floatOk);
        EXPECT_EQ(f, row.asFloat);
        EXPECT_EQ(p.getValue(i) == MS::kSuccess, row.intOk);
        EXPECT_EQ(i, row.asInt);
        EXPECT_EQ(p.getValue(b) == MS::kSuccess, row.boolOk);
        EXPECT_EQ(b, row.asBool);
        EXPECT_EQ(p.getValue(text) == MS::kSuccess, row.textOk);
    }
    // A float attribute keeps single precision.
    double d = 0.0;
    // Reading the float as double yields 0.1 rounded to single precision, not the double 0.1.
    plug("t", "f").getValue(d);
    EXPECT_EQ(d, double(0.1f));
    // Writes are seen by later reads; a number does not go into text.
    MPlug f = plug("t", "f");
    EXPECT_EQ(f.setValue(0.0f), MS::kSuccess);
    EXPECT_EQ(f.asFloat(), 0.0f);
    // Writing a number to the string attribute is refused and its text stays "12".
    EXPECT_NE(plug("t", "text").setValue(1.0f), MS::kSuccess);
    EXPECT_EQ(plug("t", "text").asString(), "12");
}

// connectedTo replaces the array: sources first, each in connection order.
TEST_F(SceneGraph, ConnectedToOrderAndElements) {
    // skin.matrix[7] is created by the attributes entry with no connection; the connections are
    // listed in a deliberate order, j2 before j1 and sg2 before sg.
    load(R"({"type": "transform", "name": "j1"}, {"type": "transform", "name": "j2"},
            {"type": "transform", "name": "j3"},
            {"type": "skinCluster", "name": "skin", "attributes": {"matrix[7]": null}},
            {"type": "lambert", "name": "shader"},
            {"type": "shadingEngine", "name": "sg"}, {"type": "shadingEngine", "name": "sg2"})",
         R"("connections": [["j2.worldMatrix[0]", "skin.matrix[3]"],
                            ["j1.worldMatrix[0]", "skin.matrix[0]"],
                            ["shader.outColor", "sg2.surfaceShader"],
                            ["j3.message", "shader.color"],
                            ["shader.outColor", "sg.surfaceShader"]])");
    MPlugArray plugs;
    // Pre-filled with an empty plug to show connectedTo replaces the array rather than appending.
    plugs.append(MPlug());
    // Destinations only: outColor feeds sg2 then sg, in the order the connections were made.
    plug("shader", "outColor").connectedTo(plugs, false, true);
    EXPECT_EQ(names(plugs), (std::vector<std::string>{"sg2.ss", "sg.ss"}));
    EXPECT_TRUE(plug("shader", "color").connectedTo(plugs, true, false));
    EXPECT_EQ(names(plugs), (std::vector<std::string>{"j3.msg"}));
    // "c" is color's short name; asking for its destinations finds none, returns false and leaves
    // the array empty.
    EXPECT_FALSE(plug("shader", "c").connectedTo(plugs, false, true));
    EXPECT_EQ(plugs.length(), 0u);

    // Elements in logical order, whether connected or not.
    MPlug matrix = plug("skin", "matrix");
    // Three elements: 3 and 0 exist through connections, 7 through the attributes entry.
    ASSERT_EQ(matrix.numElements(), 3u);
    std::vector<unsigned int> logical;
    std::vector<size_t> sources;
    // Physical order follows logical index, so 0 comes before 3 although 3 was connected first.
    for (unsigned int i = 0; i < matrix.numElements(); ++i) {
        MPlug element = matrix.elementByPhysicalIndex(i);
        logical.push_back(element.logicalIndex());
        element.connectedTo(plugs, true, false);
        sources.push_back(plugs.length());
    }
    EXPECT_EQ(logical, (std::vector<unsigned int>{0, 3, 7}));
    // Only element 7 has no source.
    EXPECT_EQ(sources, (std::vector<size_t>{1, 1, 0}));

    // getConnections lists each connected plug once, in connection order.
    MFnDependencyNode shader(node("shader"));
    // outColor comes first because its first connection precedes color's; it appears once despite
    // having two connections.
    shader.getConnections(plugs);
    EXPECT_EQ(names(plugs), (std::vector<std::string>{"shader.oc", "shader.c"}));
}

TEST_F(SceneGraph, JointReadsAndBindPose) {
    // rotateY and the rotate limit are given in radians; the pose's xformMatrix[1] holds
    // translate, rotate, rotation order and scale, and root.bindPose connects to
    // pose.worldMatrix[1].
    load(R"({"type": "joint", "name": "root",
             "attributes": {"translate": [150, 0, 0], "rotateY": {"rad": 0.5},
                            "jointOrient": [0, 0, 0], "minRotXLimitEnable": true,
                            "minRotXLimit": {"rad": -0.75}, "maxTransZLimitEnable": true,
                            "maxTransZLimit": 10}},
            {"type": "dagPose", "name": "pose",
             "attributes": {"xformMatrix[1]": {"translate": [1, 2, 3], "rotate": {"rad": [0.25, 0, 0]},
                                               "rotateOrder": "zyx", "scale": [2, 2, 2]}}})",
         R"("connections": [["root.bindPose", "pose.worldMatrix[1]"]])");
    MFnTransform transform(node("root"));
    EXPECT_EQ(transform.translation(MSpace::kTransform), MVector(150, 0, 0));
    double r[3];
    MTransformationMatrix::RotationOrder order;
    transform.getRotation(r, order);
    EXPECT_EQ(r[1], 0.5);
    // No rotation order is set on the joint, and XYZ is what is read back.
    EXPECT_EQ(order, MTransformationMatrix::kXYZ);
    EXPECT_EQ(transform.rotateOrientation(MSpace::kTransform), MQuaternion());
    EXPECT_TRUE(transform.isLimited(MFnTransform::kRotateMinX));
    // Only the enabled limits report as limited; maxRotX was never enabled.
    EXPECT_FALSE(transform.isLimited(MFnTransform::kRotateMaxX));
    EXPECT_EQ(transform.limitValue(MFnTransform::kRotateMinX), -0.75);
    EXPECT_EQ(transform.limitValue(MFnTransform::kTranslateMaxZ), 10.0);
    // Preset to a non-identity value so an unwritten output would fail the check.
    MQuaternion orient(1, 1, 1, 1);
    MFnIkJoint(node("root")).getOrientation(orient);
    EXPECT_EQ(orient, MQuaternion());

    // The pose element the bindPose connection names holds the matrix data.
    MPlugArray destinations;
    plug("root", "bindPose").connectedTo(destinations, false, true);
    ASSERT_EQ(destinations.length(), 1u);
    MFnDependencyNode pose(destinations[0].node());
    // Selects xformMatrix at the logical index of the connected worldMatrix element, 1 here, which
    // is where the pose data was stored.
    MPlug xform(pose.object(), pose.attribute("xformMatrix"));
    xform.selectAncestorLogicalIndex(destinations[0].logicalIndex());
    MObject data;
    ASSERT_EQ(xform.getValue(data), MS::kSuccess);
    // The matrix data carries the file's transform parts, including the zyx order and uniform
    // scale 2.
    MTransformationMatrix matrix = MFnMatrixData(data).transformation();
    double values[3];
    EXPECT_EQ(matrix.translation(MSpace::kTransform), MVector(1, 2, 3));
    matrix.getRotation(values, order);
    EXPECT_EQ(values[0], 0.25);
    EXPECT_EQ(order, MTransformationMatrix::kZYX);
    matrix.getScale(values, MSpace::kTransform);
    EXPECT_EQ(values[2], 2.0);
}

// Every node type: long and short names are unique on a node, so that
// findPlug by either name is unambiguous.
TEST_F(SceneGraph, AttributeNamesAreUniquePerNodeType) {
    // One node of each type listed, each named a_<type>.
    const char* const types[] = {
        "transform", "joint", "ikHandle", "ikEffector", "pointEmitter", "mesh", "nurbsCurve",
        "locator", "camera", "ambientLight", "directionalLight", "pointLight", "areaLight",
        "spotLight", "volumeLight", "particle", "gravityField", "airField", "geoConnector",
        "skinCluster", "dagPose", "shadingEngine", "lambert", "phong", "blinn", "phongE",
        "anisotropic", "file", "movie", "checker", "layeredTexture", "envSphere", "bump2d",
        "character", "clip", "animCurveTL", "animCurveTA", "animCurveTU"};
    std::string nodes;
    for (const char* type : types) {
        nodes += std::string(nodes.empty() ? "" : ", ") + R"({"type": ")" + type +
                 R"(", "name": "a_)" + type + R"("})";
    }
    load(nodes);
    for (const char* type : types) {
        MFnDependencyNode fn(node(("a_" + std::string(type)).c_str()));
        EXPECT_EQ(fn.typeName(), type);
        std::map<std::string, int> uses;
        // Counts every long name and, when different, the short name; any count above 1 means two
        // attributes on the node clash, e.g. one's long name equals another's short name.
        for (unsigned int i = 0; i < fn.attributeCount(); ++i) {
            MFnAttribute attribute(fn.attribute(i));
            ++uses[attribute.name().asChar()];
            if (attribute.shortName() != attribute.name()) ++uses[attribute.shortName().asChar()];
        }
        for (const auto& [name, count] : uses) EXPECT_EQ(count, 1) << type << " " << name;
    }
}

// Upstream from a plug: the root node first, then depth-first over sources.
TEST_F(SceneGraph, DependencyGraphUpstreamOrder) {
    // A deformer chain orig -> inner -> outer -> out, with out fed from outer's output index 2.
    load(R"({"type": "mesh", "name": "orig"}, {"type": "skinCluster", "name": "inner"},
            {"type": "skinCluster", "name": "outer"}, {"type": "mesh", "name": "out"})",
         R"("connections": [["orig.worldMesh[0]", "inner.input[0].inputGeometry"],
                            ["inner.outputGeometry[0]", "outer.input[0].inputGeometry"],
                            ["outer.outputGeometry[2]", "out.inMesh"]])");
    MPlug inMesh = plug("out", "inMesh");
    MStatus status;
    // kInvalid applies no type filter; the walk starts at out.inMesh and goes upstream at plug
    // level.
    MItDependencyGraph it(inMesh, MFn::kInvalid, MItDependencyGraph::kUpstream,
                          MItDependencyGraph::kDepthFirst, MItDependencyGraph::kPlugLevel, &status);
    ASSERT_EQ(status, MS::kSuccess);
    it.disablePruningOnFilter();
    std::vector<std::string> visited;
    for (; !it.isDone(); it.next()) visited.push_back(MFnDependencyNode(it.thisNode()).name().asChar());
    // The root node comes first, then each upstream node along the single chain.
    EXPECT_EQ(visited, (std::vector<std::string>{"out", "outer", "inner", "orig"}));

    MFnSkinCluster skin;
    // A mesh is not a skin cluster, so setObject refuses it with kInvalidParameter.
    EXPECT_EQ(skin.setObject(node("out")), MS::kInvalidParameter);
    ASSERT_EQ(skin.setObject(node("outer")), MS::kSuccess);
    // 2 comes from the outer.outputGeometry[2] connection.
    EXPECT_EQ(skin.indexForOutputShape(node("out")), 2u);
    // inner does not feed out directly, so the lookup fails and sets a non-success status.
    EXPECT_NE(MFnSkinCluster(node("inner")).indexForOutputShape(node("out"), &status), 2u);
    EXPECT_NE(status, MS::kSuccess);
}

// A filter prunes the walk at the nodes it rejects unless pruning is off;
// depth-first goes down a node's sources before its siblings, breadth-first
// level by level.
TEST_F(SceneGraph, DependencyGraphFilterAndTraversal) {
    // Downstream from a: a.tx -> b.tx -> c.tx and a.ty -> d.tx, with b a transform rather than a
    // joint.
    load(R"({"type": "joint", "name": "a"}, {"type": "transform", "name": "b"},
            {"type": "joint", "name": "c"}, {"type": "joint", "name": "d"})",
         R"("connections": [["a.tx", "b.tx"], ["b.tx", "c.tx"], ["a.ty", "d.tx"]])");
    auto walk = [](MItDependencyGraph::Traversal traversal, bool pruning) {
        MObject root = node("a");
        // Walks downstream from a, keeping only joints.
        MItDependencyGraph it(root, MFn::kJoint, MItDependencyGraph::kDownstream, traversal);
        if (!pruning) it.disablePruningOnFilter();
        std::vector<std::string> visited;
        for (; !it.isDone(); it.next()) visited.push_back(MFnDependencyNode(it.thisNode()).name().asChar());
        return visited;
    };
    using Names = std::vector<std::string>;
    // With pruning, rejecting b also cuts off c behind it; d is reached through its own
    // connection.
    EXPECT_EQ(walk(MItDependencyGraph::kDepthFirst, true), (Names{"a", "d"}));
    // With pruning off, b is still skipped but the walk passes through it to c, and depth-first
    // reaches c before d.
    EXPECT_EQ(walk(MItDependencyGraph::kDepthFirst, false), (Names{"a", "c", "d"}));
    // Breadth-first visits a's direct neighbour d before c, two steps away.
    EXPECT_EQ(walk(MItDependencyGraph::kBreadthFirst, false), (Names{"a", "d", "c"}));
}

// A new scene's DAG: the world, then the default cameras, none of them
// default nodes.
TEST_F(SceneGraph, NewSceneWalk) {
    k7r_standin::newScene();
    std::vector<std::string> walk;
    for (MItDag it(MItDag::kDepthFirst, MFn::kInvalid); !it.isDone(); it.next()) {
        MFnDagNode dag(it.item());
        walk.push_back(std::string(it.item().apiTypeStr()) + " " + dag.name().asChar() +
                       (dag.isDefaultNode() ? " default" : ""));
    }
    // The world has an empty name, hence the two spaces, and it is the only entry marked default.
    EXPECT_EQ(walk, (std::vector<std::string>{
                        "kWorld  default", "kTransform persp", "kCamera perspShape",
                        "kTransform top", "kCamera topShape", "kTransform front",
                        "kCamera frontShape", "kTransform side", "kCamera sideShape"}));
}

// Before its cameras a new scene holds the host's default shader lambert1,
// at the lambert defaults, feeding its default shading group; both are
// default nodes. A file may change lambert1; without the new scene there is
// neither node.
TEST_F(SceneGraph, NewSceneDefaultShaderAndGroup) {
    k7r_standin::newScene();
    std::vector<std::string> nodes;
    for (MItDependencyNodes it; !it.isDone(); it.next()) {
        MFnDependencyNode dependency(it.item());
        nodes.push_back(std::string(it.item().apiTypeStr()) + " " + dependency.name().asChar() +
                        (dependency.isDefaultNode() ? " default" : ""));
    }
    // Guards the three-element slice below against a shorter list.
    ASSERT_GE(nodes.size(), 3u);
    // lambert1 and its shading group come before the cameras' transforms.
    EXPECT_EQ(std::vector<std::string>(nodes.begin(), nodes.begin() + 3),
              (std::vector<std::string>{"kLambert lambert1 default",
                                        "kShadingEngine initialShadingGroup default",
                                        "kTransform persp"}));
    MPlugArray sources;
    plug("initialShadingGroup", "surfaceShader").connectedTo(sources, true, false);
    EXPECT_EQ(names(sources), std::vector<std::string>{"lambert1.oc"});
    MFnLambertShader shader(node("lambert1"));
    const MColor color = shader.color();
    EXPECT_EQ((std::vector<float>{color.r, color.g, color.b}),
              (std::vector<float>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(shader.diffuseCoeff(), 0.8f);
    EXPECT_EQ(shader.refractiveIndex(), 1.0f);
    EXPECT_EQ(shader.glowIntensity(), 0.0f);

    std::string error;
    // "existing": true makes this entry change the lambert1 already present rather than add a
    // node.
    ASSERT_TRUE(k7r_standin::loadSceneText(
        R"({"format": 1, "nodes": [{"type": "lambert", "name": "lambert1", "existing": true,
             "attributes": {"color": [1, 0, 0]}}]})",
        "existing.json", error))
        << error;
    // Color was set to [1, 0, 0], so green is now 0.
    EXPECT_EQ(MFnLambertShader(node("lambert1")).color().g, 0.0f);

    // A load with newScene false leaves neither default node, so any lambert or shading engine
    // found fails the test.
    load(R"({"type": "transform", "name": "a"})");
    for (MItDependencyNodes it(MFn::kLambert); !it.isDone(); it.next())
        ADD_FAILURE() << MFnDependencyNode(it.item()).name();
    for (MItDependencyNodes it(MFn::kShadingEngine); !it.isDone(); it.next())
        ADD_FAILURE() << MFnDependencyNode(it.item()).name();
}

// The DAG walk leaves out underworld nodes and what is below them; child()
// still reports them, with their flags.
TEST_F(SceneGraph, UnderworldAndFlags) {
    // hidden is in the underworld with below under it; orig is set intermediate through io;
    // lambert1 is flagged as a default node.
    load(R"({"type": "transform", "name": "top"},
            {"type": "transform", "name": "hidden", "parent": "top", "underWorld": true},
            {"type": "mesh", "name": "below", "parent": "hidden"},
            {"type": "mesh", "name": "orig", "parent": "top", "attributes": {"io": true}},
            {"type": "lambert", "name": "lambert1", "defaultNode": true})");
    std::vector<std::string> walk;
    for (MItDag it; !it.isDone(); it.next()) walk.push_back(it.partialPathName().asChar());
    // The world's empty name comes first; hidden and below never appear.
    EXPECT_EQ(walk, (std::vector<std::string>{"", "top", "orig"}));
    MFnDagNode top(node("top"));
    // child() counts the underworld child, and child(0) is hidden as the first one loaded under
    // top.
    ASSERT_EQ(top.childCount(), 2u);
    EXPECT_TRUE(MFnDagNode(top.child(0)).inUnderWorld());
    EXPECT_FALSE(MFnDagNode(top.child(1)).inUnderWorld());
    EXPECT_TRUE(MFnDagNode(top.child(1)).isIntermediateObject());
    EXPECT_FALSE(top.isIntermediateObject());
    EXPECT_TRUE(MFnDependencyNode(node("lambert1")).isDefaultNode());
    EXPECT_FALSE(top.isDefaultNode());
}

TEST_F(SceneGraph, FaultSwitchesByCallAndQualifier) {
    // Each fault switch names a call and a qualifier: MItDag built with the kParticle filter, and
    // MPlug::getValue on t.k.
    load(R"({"type": "particle", "name": "p"}, {"type": "transform", "name": "t",
             "dynamic": [{"long": "k", "type": "float", "value": 2}]})",
         R"("faults": ["MItDag@kParticle", "MPlug::getValue@t.k"])");
    MStatus status;
    // The switched-on filter makes the constructor report failure and leaves the iterator already
    // done.
    MItDag particles(MItDag::kDepthFirst, MFn::kParticle, &status);
    EXPECT_EQ(status, MS::kFailure);
    EXPECT_TRUE(particles.isDone());
    // The same call with another filter is unaffected.
    MItDag all(MItDag::kDepthFirst, MFn::kInvalid, &status);
    EXPECT_EQ(status, MS::kSuccess);
    float value = 5.0f;
    EXPECT_EQ(plug("t", "k").getValue(value), MS::kFailure);
    // A failed read leaves its output at 5.
    EXPECT_EQ(value, 5.0f);
    // Turning the switch off restores the normal read of 2.
    k7r_standin::setFault("MPlug::getValue@t.k", false);
    EXPECT_EQ(plug("t", "k").getValue(value), MS::kSuccess);
    EXPECT_EQ(value, 2.0f);
}

// Static attributes first, then dynamic ones; compound children follow their
// parent and share its class.
TEST_F(SceneGraph, AttributeOrderAndClass) {
    // Three dynamic attributes in a non-alphabetical order, one of them a float3 compound.
    load(R"({"type": "transform", "name": "t", "dynamic": [
              {"long": "zeta", "short": "z", "type": "int"},
              {"long": "myColor", "short": "mc", "type": "float3"},
              {"long": "alpha", "type": "string"}]})");
    MFnDependencyNode fn(node("t"));
    std::vector<std::string> dynamic;
    for (unsigned int i = 0; i < fn.attributeCount(); ++i) {
        MObject attribute = fn.attribute(i);
        // Once a dynamic attribute has been seen, any later static attribute fails the check.
        if (fn.attributeClass(attribute) == MFnDependencyNode::kLocalDynamicAttr) {
            // partialName uses the short name when there is one, so alpha, which has none, appears
            // by its long name.
            dynamic.push_back(fn.findPlug(attribute).partialName().asChar());
        } else {
            EXPECT_TRUE(dynamic.empty()) << "static attribute after a dynamic one";
        }
    }
    // Dynamic attributes keep their declared order, and the compound's children mcR, mcG and mcB
    // come right after mc.
    EXPECT_EQ(dynamic, (std::vector<std::string>{"z", "mc", "mcR", "mcG", "mcB", "alpha"}));
}

} // namespace
