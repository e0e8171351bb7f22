// The node records the Scene pass leaves for the later sections: node
// identifiers, rotate and joint orientations, emitter records, instances.
#include "exporter/common/IdMap.h"
#include "exporter/common/NodeRecord.h"
#include "exporter/scene/SceneExporter.h"

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

using namespace k7r;

namespace {

const char* const recordScene = R"({
  "format": 1, "newScene": false,
  "nodes": [
    { "type": "transform", "name": "groupX" },
    { "type": "transform", "name": "groupY" },
    { "type": "transform", "name": "shared", "parents": ["groupX", "groupY"],
      "attributes": { "rotate": [10, 0, 0] } },
    { "type": "transform", "name": "spinner", "attributes": { "rotateAxis": [0, 0, 45] } },
    { "type": "joint", "name": "hip", "attributes": { "jointOrient": [0, 0, 90] } },
    { "type": "transform", "name": "emitterGroup" },
    { "type": "pointEmitter", "name": "emitter1", "parent": "emitterGroup" }
  ] })";

class SceneRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(k7r_standin::loadSceneText(recordScene, "records.json", error)) << error;
        k7r_standin::clearMessages();
    }
    void TearDown() override
    {
        k7r_standin::clearFaults();
        k7r_standin::newScene();
    }

    MStatus writeScene()
    {
        SceneExporter exporter(context);
        return exporter.writeScene(context, out);
    }

    // The record scene keeps the host's internal length unit.
    ExportContext context{ExportOptions(), 1.0};
    NodeMap& nodeMap = context.nodeMap;
    std::ostringstream out;
};

const double halfSqrt2 = std::sqrt(0.5);

TEST_F(SceneRecords, RecordsOrientationsAndIdentifiers)
{
    ASSERT_EQ(writeScene(), MS::kSuccess);

    const NodeRecord& spinner = nodeMap.at("spinner");
    EXPECT_TRUE(spinner.hasRotateOrient);
    EXPECT_FALSE(spinner.hasJointOrient);
    EXPECT_NEAR(spinner.rotateOrient.z, std::sin(3.141592653589793 / 8), 1e-12);
    EXPECT_NEAR(spinner.rotateOrient.w, std::cos(3.141592653589793 / 8), 1e-12);
    // A non-joint keeps its raw rotation in the document: no rotation at all here.
    EXPECT_NE(out.str().find("<TransformGroup name=\"spinner\" nodeId=\"5\"/>"),
              std::string::npos)
        << out.str();

    const NodeRecord& hip = nodeMap.at("hip");
    EXPECT_FALSE(hip.hasRotateOrient);
    EXPECT_TRUE(hip.hasJointOrient);
    EXPECT_NEAR(hip.jointOrient.z, halfSqrt2, 1e-12);
    EXPECT_NEAR(hip.jointOrient.w, halfSqrt2, 1e-12);
    EXPECT_EQ(hip.nodeId, 6u);

    EXPECT_EQ(nodeMap.at("groupX").nodeId, 1u);
    EXPECT_FALSE(nodeMap.at("groupX").hasRotateOrient);
    EXPECT_EQ(nodeMap.at("groupY").nodeId, 3u);
}

// The emitter of a Dynamic element has a record of its own with identifier
// 0; the element's identifier belongs to the transform.
TEST_F(SceneRecords, EmitterRecordKeepsIdentifierZero)
{
    ASSERT_EQ(writeScene(), MS::kSuccess);
    EXPECT_EQ(nodeMap.at("emitter1").nodeId, 0u);
    EXPECT_EQ(nodeMap.at("emitterGroup").nodeId, 7u);
}

// An instance is written under each parent; its record stays the first one
// and takes the identifier of the element written last.
TEST_F(SceneRecords, InstanceIsWrittenTwiceWithOneRecord)
{
    ASSERT_EQ(writeScene(), MS::kSuccess);
    const std::string text = out.str();
    const std::string element = "<TransformGroup name=\"shared\" rotation=\"10 0 0\" nodeId=\"";
    EXPECT_NE(text.find(element + "2\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find(element + "4\"/>"), std::string::npos) << text;
    // Both visits reach the node through its object, so both use the name
    // of its first path.
    EXPECT_EQ(nodeMap.count("groupX|shared"), 1u);
    EXPECT_EQ(nodeMap.count("groupY|shared"), 0u);
    EXPECT_EQ(nodeMap.at("groupX|shared").nodeId, 4u);
}

TEST_F(SceneRecords, JointWithoutBindPoseWarnsOnce)
{
    ASSERT_EQ(writeScene(), MS::kSuccess);
    const auto& messages = k7r_standin::messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, k7r_standin::MessageKind::Warning);
    EXPECT_EQ(messages[0].text,
              "k7rExport: Joint without bind pose found. Using current rotation (hip).\n");
}

TEST_F(SceneRecords, DagIteratorFailureWritesNothing)
{
    k7r_standin::setFault("MItDag");
    EXPECT_EQ(writeScene(), MS::kFailure);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(nodeMap.empty());
}

} // namespace
