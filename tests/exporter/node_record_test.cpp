#include "exporter/common/NodeRecord.h"

#include <maya/MQuaternion.h>
#include <maya/MVector.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

using namespace k7r;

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

struct ComposeCase {
    const char* what;
    const MQuaternion* rotateOrient;  // null: none recorded
    const MQuaternion* jointOrient;
    double rotation[3];
    double expected[3];
};

// rotateOrient * Euler(rotation) * jointOrient, with quarter turns that do
// not commute, so an orientation on the wrong side gives other angles. The
// expected angles were worked out with rotation matrices.
TEST(NodeRecordTest, OrientationsFrameTheRotation)
{
    const MQuaternion aboutX = quarterTurnAbout(MVector(1, 0, 0));
    const MQuaternion aboutY = quarterTurnAbout(MVector(0, 1, 0));
    const MQuaternion aboutZ = quarterTurnAbout(MVector(0, 0, 1));
    const ComposeCase cases[] = {
        {"joint only: x turn, then z turn", nullptr, &aboutZ,
         {kQuarter, 0, 0}, {kQuarter, 0, kQuarter}},
        {"rotate only: x turn, then z turn", &aboutX, nullptr,
         {0, 0, kQuarter}, {kQuarter, 0, kQuarter}},
        {"both: z turn, x 0.25, y turn", &aboutZ, &aboutY,
         {0.25, 0, 0}, {kQuarter, 0, kQuarter - 0.25}},
    };
    for (const auto& c : cases) {
        NodeRecord record;
        record.hasRotateOrient = c.rotateOrient != nullptr;
        if (c.rotateOrient)
            record.rotateOrient = *c.rotateOrient;
        record.hasJointOrient = c.jointOrient != nullptr;
        if (c.jointOrient)
            record.jointOrient = *c.jointOrient;
        double rotation[3] = {c.rotation[0], c.rotation[1], c.rotation[2]};
        record.composeRotation(rotation);
        SCOPED_TRACE(c.what);
        expectAngles(rotation, c.expected[0], c.expected[1], c.expected[2]);
    }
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
