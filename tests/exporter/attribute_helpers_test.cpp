// Connection and skin-cluster lookups of the attribute helpers.
#include "exporter/common/AttributeHelpers.h"

#include <k7r_standin/StandIn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MSelectionList.h>

#include <gtest/gtest.h>

#include <string>

using namespace k7r;

namespace {

// Loads `json` and returns its selected nodes, in selection order.
class HelperScene : public ::testing::Test {
protected:
    void load(const std::string& json)
    {
        std::string error;
        ASSERT_TRUE(k7r_standin::loadSceneText(json, "helpers.json", error)) << error;
        MGlobal::getActiveSelectionList(selection);
    }
    MObject selected(unsigned index)
    {
        MObject node;
        selection.getDependNode(index, node);
        return node;
    }
    void TearDown() override { k7r_standin::newScene(); }

    MSelectionList selection;
};

const char* const skinnedScene = R"({
  "format": 1, "newScene": false,
  "nodes": [
    { "type": "transform", "name": "pCube1" },
    { "type": "mesh", "name": "pCubeShape1", "parent": "pCube1",
      "data": { "points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]] } },
    { "type": "mesh", "name": "loose", "parent": "pCube1",
      "data": { "points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]] } },
    { "type": "skinCluster", "name": "outer" },
    { "type": "skinCluster", "name": "inner" },
    { "type": "file", "name": "file1" },
    { "type": "lambert", "name": "lambert2" }
  ],
  "connections": [
    ["outer.outputGeometry[0]", "pCubeShape1.inMesh"],
    ["inner.outputGeometry[0]", "outer.input[0].inputGeometry"],
    ["file1.outColor", "lambert2.color"]
  ],
  "selection": ["pCubeShape1", "loose", "lambert2", "file1"] })";

TEST_F(HelperScene, FindSkinClusterTakesTheFirstUpstream)
{
    load(skinnedScene);
    MFnDependencyNode mesh(selected(0));
    MFnSkinCluster skin;
    ASSERT_TRUE(findSkinCluster(mesh, skin));
    EXPECT_EQ(skin.name(), MString("outer"));

    MFnDependencyNode loose(selected(1));
    MFnSkinCluster none;
    EXPECT_FALSE(findSkinCluster(loose, none));
}

TEST_F(HelperScene, FindSkinClusterFailsWhenTheGraphCannotBeWalked)
{
    std::string scene = skinnedScene;
    scene.replace(scene.rfind('}'), 1, R"(, "faults": ["MItDependencyGraph"] })");
    load(scene);
    MFnDependencyNode mesh(selected(0));
    MFnSkinCluster skin;
    EXPECT_FALSE(findSkinCluster(mesh, skin));
}

TEST_F(HelperScene, SourcePlugsOfConnectedMissingAndFreeAttributes)
{
    load(skinnedScene);
    MFnDependencyNode shader(selected(2));
    MPlugArray sources;
    ASSERT_TRUE(getSourcePlugs(shader, "color", sources));
    ASSERT_EQ(sources.length(), 1u);
    EXPECT_EQ(MFnDependencyNode(sources[0].node()).name(), MString("file1"));

    // An attribute without an incoming connection empties the array.
    EXPECT_FALSE(getSourcePlugs(shader, "transparency", sources));
    EXPECT_EQ(sources.length(), 0u);

    // A missing attribute leaves the array as the caller passed it.
    EXPECT_FALSE(getSourcePlugs(shader, "noSuchAttribute", sources));
    MPlugArray kept;
    getSourcePlugs(shader, "color", kept);
    EXPECT_TRUE(getSourcePlugs(shader, "noSuchAttribute", kept));
    EXPECT_EQ(kept.length(), 1u);
}

TEST_F(HelperScene, FindConnectedNodeByExactOrDerivedType)
{
    load(skinnedScene);
    MFnDependencyNode file(selected(3));
    MFnDependencyNode found;
    // file1 feeds lambert2: downstream only.
    EXPECT_FALSE(findConnectedNode(file, found, MFn::kLambert, true, false, true));
    ASSERT_TRUE(findConnectedNode(file, found, MFn::kLambert, false, true, true));
    EXPECT_EQ(found.name(), MString("lambert2"));

    MFnDependencyNode mesh(selected(0));
    MFnDependencyNode filter;
    EXPECT_FALSE(findConnectedNode(mesh, filter, MFn::kGeometryFilt, true, false, true));
    ASSERT_TRUE(findConnectedNode(mesh, filter, MFn::kGeometryFilt, true, false, false));
    EXPECT_EQ(filter.name(), MString("outer"));
}

TEST(RadiansToDegrees, HalfTurnIsExactly180)
{
    EXPECT_EQ(radiansToDegrees(3.141592653589793), 180.0);
    EXPECT_EQ(radiansToDegrees(0.0), 0.0);
    EXPECT_DOUBLE_EQ(radiansToDegrees(-3.141592653589793 / 4.0), -45.0);
}

} // namespace
