// The four strongest influences of one component's weights.
#include "exporter/shapes/SkinWeightTable.h"

#include "support/HostMessages.h"

#include <k7r_standin/StandIn.h>
#include <maya/MDoubleArray.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace k7r;

namespace {

struct Case {
    const char* label;
    std::vector<double> weights;
    unsigned influenceCount;
    std::vector<float> expectedWeights;        // four
    std::vector<unsigned> expectedInfluences;  // four
    bool warns;
};

TEST(SkinWeightTable, StrongestFourInOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"five influences keep the four largest", {0.1, 0.3, 0.05, 0.25, 0.3}, 5,
         {0.3f, 0.3f, 0.25f, 0.1f}, {1, 4, 3, 0}, false},
        {"fewer than four leave zero columns", {0, 0.6, 0, 0.4}, 4, {0.6f, 0.4f, 0, 0},
         {1, 3, 0, 0}, false},
        {"-0.0 counts as zero", {-0.0, 0.5}, 2, {0.5f, 0, 0, 0}, {1, 0, 0, 0}, false},
        {"no weight: 1 on influence 0", {0, 0, 0}, 3, {1, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"no influences", {}, 0, {1, 0, 0, 0}, {0, 0, 0, 0}, true},
        // An influence count beyond the array reads only the array.
        {"count past the array", {0.2, 0.8}, 9, {0.8f, 0.2f, 0, 0}, {1, 0, 0, 0}, false},
        {"count short of the array", {0.2, 0.8, 0.9}, 2, {0.8f, 0.2f, 0, 0}, {1, 0, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        k7r_standin::clearMessages();
        MDoubleArray weights;
        for (double w : c.weights)
            weights.append(w);
        const SkinWeightTable::Row row = SkinWeightTable::strongestInfluences(weights, c.influenceCount);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(row.weights[k], c.expectedWeights[k]) << k;
            EXPECT_EQ(row.influences[k], c.expectedInfluences[k]) << k;
        }
        EXPECT_EQ(k7r_test::messageTexts().size(), c.warns ? 1u : 0u);
    }
    // Weights that are not numbers compare with nothing; the row still
    // holds four of the influences and nothing beyond.
    MDoubleArray weights;
    for (double w : {nan, 0.5, nan, 0.25, nan, 0.125})
        weights.append(w);
    const SkinWeightTable::Row row = SkinWeightTable::strongestInfluences(weights, 6);
    for (unsigned influence : row.influences)
        EXPECT_LT(influence, 6u);
}

// A table answers for the vertex ids it has rows for, and for no other.
TEST(SkinWeightTable, RowsOnlyForTheirVertices)
{
    const SkinWeightTable table(std::vector<SkinWeightTable::Row>(2));
    EXPECT_NE(table.row(1), nullptr);
    EXPECT_EQ(table.row(2), nullptr);
    EXPECT_EQ(table.row(-1), nullptr);
}

} // namespace
