// Allocation, the index width rule, cloning and the bounding sphere call of
// indexed triangle sets. Leaks and double frees show under the sanitizer run.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TestSets.h"
#include "geometry/BoundingSphere.h"
#include "geometry/IndexedTriangleSet.h"

namespace {

TEST(IndexedTriangleSet, NewSetIsEmpty)
{
    IndexedTriangleSet set;
    EXPECT_EQ(set.numVertices, 0u);
    EXPECT_EQ(set.numIndices, 0u);
    EXPECT_EQ(set.numSubsets, 0u);
    EXPECT_EQ(set.indices, nullptr);
    EXPECT_EQ(set.positions, nullptr);
    EXPECT_FALSE(set.isOptimized);
}

TEST(IndexedTriangleSet, IndexWidthFollowsTheVertexCount)
{
    EXPECT_FALSE(IndexedTriangleSet::needsWideIndices(65535));
    EXPECT_FALSE(IndexedTriangleSet::needsWideIndices(65536));
    EXPECT_TRUE(IndexedTriangleSet::needsWideIndices(65537));
    // The test is on the vertex count, never on the largest index.
    auto wide = testsets::makeSet(65537, {{{0, 1, 2}}});
    EXPECT_TRUE(wide->hasWideIndices());
    EXPECT_EQ(wide->index(2), 2u);
}

TEST(IndexedTriangleSet, AllocateCreatesTheFlaggedArraysOnce)
{
    struct Case {
        VertexAttributes flags;
        bool normals, uv0, uv3, colors, blend;
    };
    const Case cases[] = {
        {VertexAttribute::tangent, false, false, false, false, false},
        {VertexAttribute::normal | VertexAttribute::uv3, true, false, true, false, false},
        {0x7F, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        TriangleSet set;
        set.allocate(4, c.flags);
        EXPECT_EQ(set.flags, c.flags);
        EXPECT_NE(set.positions, nullptr);
        EXPECT_EQ(set.normals != nullptr, c.normals);
        EXPECT_EQ(set.uv0 != nullptr, c.uv0);
        EXPECT_EQ(set.uv3 != nullptr, c.uv3);
        EXPECT_EQ(set.colors != nullptr, c.colors);
        EXPECT_EQ(set.blendWeights != nullptr, c.blend);
        EXPECT_EQ(set.blendIndices != nullptr, c.blend);
        // A second allocate changes nothing, whatever its flags.
        float* positions = set.positions;
        set.allocate(9, 0x7F);
        EXPECT_EQ(set.numVertices, 4u);
        EXPECT_EQ(set.flags, c.flags);
        EXPECT_EQ(set.positions, positions);
    }
}

TEST(IndexedTriangleSet, CloneIsAnIndependentCopy)
{
    auto source = testsets::makeSet(70000, {{{5, 69999, 7, 1, 2, 3}}, {{9, 8, 7}}});
    source->isOptimized = true;
    std::unique_ptr<IndexedTriangleSet> copy(source->clone());
    EXPECT_FALSE(copy->isOptimized);
    ASSERT_TRUE(copy->hasWideIndices());
    EXPECT_EQ(testsets::indicesOf(*copy), testsets::indicesOf(*source));
    ASSERT_EQ(copy->numSubsets, 2u);
    for (uint32_t s = 0; s < 2; ++s) {
        EXPECT_NE(copy->subsets[s], source->subsets[s]);
        EXPECT_EQ(copy->subsets[s]->firstVertex, source->subsets[s]->firstVertex);
        EXPECT_EQ(copy->subsets[s]->numVertices, source->subsets[s]->numVertices);
        EXPECT_EQ(copy->subsets[s]->firstIndex, source->subsets[s]->firstIndex);
        EXPECT_EQ(copy->subsets[s]->numIndices, source->subsets[s]->numIndices);
    }
    EXPECT_EQ(copy->flags, source->flags);
    EXPECT_EQ(copy->normals[3 * 69999 + 1], -69999.0f);
    EXPECT_EQ(copy->uv0, nullptr);
    copy->positions[0] = 42.0f;
    EXPECT_EQ(source->positions[0], 0.0f);
}

TEST(IndexedTriangleSet, CloneOfSixteenBitAndEmptySets)
{
    auto narrow = testsets::makeSet(3, {{{2, 1, 0}}});
    std::unique_ptr<IndexedTriangleSet> copy(narrow->clone());
    EXPECT_FALSE(copy->hasWideIndices());
    EXPECT_EQ(testsets::indicesOf(*copy), (std::vector<uint32_t>{2, 1, 0}));
    IndexedTriangleSet empty;
    std::unique_ptr<IndexedTriangleSet> emptyCopy(empty.clone());
    EXPECT_EQ(emptyCopy->numVertices, 0u);
    EXPECT_EQ(emptyCopy->numSubsets, 0u);
}

TEST(IndexedTriangleSet, OptimizeRecomputesEachSubsetsVertexRange)
{
    // Vertex 3 is shared: it takes its new number (3) in the first subset,
    // so the last subset's range starts there. An empty subset gets (0, 0).
    auto set = testsets::makeSet(8, {{{0, 1, 2, 2, 1, 3}}, {{}}, {{4, 5, 6, 6, 5, 7, 3, 4, 5}}});
    set->optimize();
    const uint32_t expected[3][2] = {{0, 4}, {0, 0}, {3, 5}};
    for (uint32_t s = 0; s < 3; ++s) {
        EXPECT_EQ(set->subsets[s]->firstVertex, expected[s][0]) << "subset " << s;
        EXPECT_EQ(set->subsets[s]->numVertices, expected[s][1]) << "subset " << s;
    }
}

TEST(IndexedTriangleSet, BoundingSphereOfThePositions)
{
    // Positions (v, 2v, 3v): the two ends of the line bound it.
    auto set = testsets::makeSet(5, {{{0, 1, 4}}});
    std::unique_ptr<BoundingSphere> sphere(set->computeBoundingSphere());
    EXPECT_FLOAT_EQ(sphere->center.x, 2.0f);
    EXPECT_FLOAT_EQ(sphere->center.y, 4.0f);
    EXPECT_FLOAT_EQ(sphere->center.z, 6.0f);
    EXPECT_NEAR(sphere->radius, 2.0f * std::sqrt(14.0f), 1e-5f);
}

}  // namespace
