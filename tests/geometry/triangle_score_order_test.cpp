// The starting order of the cache ordering's cold triangles: highest score
// first, the earlier triangle first among equal scores, and a refusal when
// the scores take too many values to be sorted by counting; triangles
// without a positive score are left out.

#include <gtest/gtest.h>

#include <vector>

#include "geometry/TriangleScoreOrder.h"

using namespace k7r;

namespace {

std::vector<uint32_t> drain(TriangleScoreOrder& order)
{
    std::vector<uint32_t> triangles;
    uint64_t previous = ~uint64_t{0};
    while (!order.empty()) {
        const uint64_t key = order.top();
        EXPECT_LT(key, previous) << "keys must fall strictly";
        previous = key;
        triangles.push_back(triangleOfKey(key));
        order.pop();
    }
    return triangles;
}

TEST(TriangleScoreOrder, HighestScoreFirstThenEarliestTriangle)
{
    const std::vector<float> scores = {2.0f, 3.0f, 2.0f, 1.0f, 3.0f, 2.5f, 2.0f};
    TriangleScoreOrder order;
    ASSERT_TRUE(order.build(static_cast<uint32_t>(scores.size()),
                            [&](uint32_t t) { return scores[t]; }));
    EXPECT_EQ(order.top(), selectionKey(3.0f, 1));
    EXPECT_EQ(drain(order), (std::vector<uint32_t>{1, 4, 5, 0, 2, 6, 3}));
}

TEST(TriangleScoreOrder, LeavesOutTrianglesWithoutPositiveScore)
{
    // Taken and hot triangles are left out when the order is built mid-way.
    const std::vector<float> scores = {0.0f, 2.0f, -1.0f, 3.0f, 0.0f, 2.0f};
    TriangleScoreOrder order;
    ASSERT_TRUE(order.build(static_cast<uint32_t>(scores.size()),
                            [&](uint32_t t) { return scores[t]; }));
    EXPECT_EQ(drain(order), (std::vector<uint32_t>{3, 1, 5}));
    EXPECT_TRUE(order.build(2, [](uint32_t) { return 0.0f; }));
    EXPECT_TRUE(order.empty());
}

TEST(TriangleScoreOrder, RefusesMoreDistinctScoresThanItsLimit)
{
    const uint32_t limit = TriangleScoreOrder::maxDistinctScores;
    auto distinct = [](uint32_t t) { return 1.0f + static_cast<float>(t) / 4096.0f; };
    TriangleScoreOrder order;
    ASSERT_TRUE(order.build(limit, distinct));
    EXPECT_EQ(drain(order).size(), limit);
    EXPECT_FALSE(order.build(limit + 1, distinct));
    EXPECT_TRUE(order.empty());
}

TEST(TriangleScoreOrder, NoTriangles)
{
    TriangleScoreOrder order;
    EXPECT_TRUE(order.build(0, [](uint32_t) { return 1.0f; }));
    EXPECT_TRUE(order.empty());
}

}  // namespace
