#include "exporter/NodeRecord.h"

#include <maya/MQuaternion.h>
#include <maya/MVector.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

const double kQuarter = M_PI / 2;

MQuaternion quarterTurnAbout(const MVector& axis)
{
    return MQuaternion(kQuarter, axis);
}

void expectAngles(const double actual[3], double x, double y, double z)
{
    EXPECT_NEAR(actual[0], x, 1e-12);
    EXPECT_NEAR(actual[1], y, 1e-12);
    EXPECT_NEAR(actual[2], z, 1e-12);
}

TEST(NodeRecordTest, NewRecordHasNoOrientationsAndNoId)
{
    const NodeRecord record;
    EXPECT_FALSE(record.hasRotateOrient);
    EXPECT_FALSE(record.hasJointOrient);
    EXPECT_EQ(record.rotateOrient, MQuaternion(0, 0, 0, 1));
    EXPECT_EQ(record.jointOrient, MQuaternion(0, 0, 0, 1));
    EXPECT_EQ(record.nodeId, 0u);
}

// Without orientations no round trip through a quaternion may touch the
// angles: they come back bit for bit, NaN and out-of-range angles included.
TEST(NodeRecordTest, ComposeWithoutOrientationsKeepsEveryBit)
{
    const NodeRecord record;
    const double inputs[][3] = {
        {0.1, -2.7, 1e-300},
        {7.0, -0.0, 100.0},
        {std::numeric_limits<double>::quiet_NaN(), 3.0, -4.0},
    };
    for (const auto& input : inputs) {
        double rotation[3] = {input[0], input[1], input[2]};
        record.composeRotation(rotation);
        EXPECT_EQ(std::memcmp(rotation, input, sizeof rotation), 0);
    }
}

// Euler(x: a quarter turn) then the joint orientation (z: a quarter turn).
TEST(NodeRecordTest, JointOrientationIsAppliedAfterTheRotation)
{
    NodeRecord record;
    record.hasJointOrient = true;
    record.jointOrient = quarterTurnAbout(MVector(0, 0, 1));
    double rotation[3] = {kQuarter, 0, 0};
    record.composeRotation(rotation);
    expectAngles(rotation, kQuarter, 0, kQuarter);
}

// The rotate orientation (x: a quarter turn) then Euler(z: a quarter turn).
TEST(NodeRecordTest, RotateOrientationIsAppliedBeforeTheRotation)
{
    NodeRecord record;
    record.hasRotateOrient = true;
    record.rotateOrient = quarterTurnAbout(MVector(1, 0, 0));
    double rotation[3] = {0, 0, kQuarter};
    record.composeRotation(rotation);
    expectAngles(rotation, kQuarter, 0, kQuarter);
}

// rotateOrient (z quarter turn), then Euler (x 0.25), then jointOrient
// (y quarter turn); the angles were worked out with rotation matrices.
TEST(NodeRecordTest, BothOrientationsFrameTheRotation)
{
    NodeRecord record;
    record.hasRotateOrient = true;
    record.rotateOrient = quarterTurnAbout(MVector(0, 0, 1));
    record.hasJointOrient = true;
    record.jointOrient = quarterTurnAbout(MVector(0, 1, 0));
    double rotation[3] = {0.25, 0, 0};
    record.composeRotation(rotation);
    expectAngles(rotation, kQuarter, 0, kQuarter - 0.25);
}

std::vector<std::string> keysOf(const NodeMap& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

// Keys are ordered by their bytes as unsigned values: upper case before
// lower case, a prefix before its extensions, 8-bit bytes last.
TEST(NodeMapTest, KeysAreOrderedBytewise)
{
    NodeMap map;
    for (const char* key : {"a", "\xC3\xA9t\xC3\xA9", "B", "group1|a", "group1", "Z", "_"})
        map.emplace(key, NodeRecord());
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"B", "Z", "_", "a", "group1", "group1|a",
                                                     "\xC3\xA9t\xC3\xA9"}));
}

TEST(NodeMapTest, InsertingAPresentKeyKeepsTheFirstRecord)
{
    NodeMap map;
    NodeRecord first;
    first.nodeId = 3;
    first.hasJointOrient = true;
    first.jointOrient = quarterTurnAbout(MVector(0, 0, 1));
    map.emplace("joint1", first);

    NodeRecord second;
    second.nodeId = 9;
    EXPECT_FALSE(map.emplace("joint1", second).second);
    EXPECT_FALSE(map.insert({"joint1", second}).second);

    const NodeRecord& kept = map.at("joint1");
    EXPECT_EQ(kept.nodeId, 3u);
    EXPECT_TRUE(kept.hasJointOrient);
    EXPECT_EQ(kept.jointOrient, first.jointOrient);
}

} // namespace
