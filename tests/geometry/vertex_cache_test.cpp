// Vertex scores, the first steps of the cache ordering, and what optimize
// does to a whole set: renumbering by first use, moved attributes, subset
// ranges, and keeping every triangle with its corner order.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "LiteralVertexCacheOrder.h"
#include "TestMeshes.h"
#include "TestSets.h"
#include "geometry/VertexCacheOptimizer.h"
#include "geometry/VertexCacheScore.h"

namespace {

using testsets::indicesOf;
using testsets::makeSet;
using Triangle = std::array<float, 9>;

TEST(VertexCacheScore, TellingValues)
{
    struct Case {
        uint32_t position;
        uint32_t remaining;
        float expected;
        float tolerance;
    };
    const Case cases[] = {
        {noCachePosition, 1, 2.0f, 0.0f},
        {noCachePosition, 4, 1.0f, 0.0f},
        {noCachePosition, 2, 1.41421f, 1e-5f},
        {noCachePosition, 9, 0.66667f, 1e-5f},
        {0, 4, 1.75f, 0.0f},
        {2, 4, 1.75f, 0.0f},
        {3, 4, 2.0f, 0.0f},
        {4, 4, 1.97551f, 1e-5f},
        {33, 4, 1.36228f, 1e-5f},
        {63, 4, 1.0020990f, 1e-6f},
        {0, 0, -1.0f, 0.0f},
        {3, 0, -1.0f, 0.0f},
        {noCachePosition, 0, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(vertexCacheScore(c.position, c.remaining), c.expected, c.tolerance)
            << "slot " << c.position << " remaining " << c.remaining;
    }
    EXPECT_GT(vertexCacheScore(3, 5), vertexCacheScore(2, 5));
}

TEST(VertexCacheScore, TableGivesTheSameBitsAsTheFormula)
{
    const VertexScoreTable table(5000);
    for (uint32_t r : {0u, 1u, 2u, 7u, 4096u, 4097u, 5000u}) {
        EXPECT_EQ(table.score(noCachePosition, r), vertexCacheScore(noCachePosition, r));
        for (uint32_t p = 0; p < vertexCacheSize; ++p)
            EXPECT_EQ(table.score(p, r), vertexCacheScore(p, r)) << p << " " << r;
        if (r == 0)
            continue;
        // The parts the ordering adds up itself while a vertex moves back
        // in the cache or leaves it.
        EXPECT_EQ(table.valenceTerm(r), vertexCacheScore(noCachePosition, r)) << r;
        for (uint32_t p = 0; p < vertexCacheSize; ++p)
            EXPECT_EQ(table.cacheTerm(p) + table.valenceTerm(r), vertexCacheScore(p, r))
                << p << " " << r;
    }
}

TEST(VertexCacheOrder, FirstStepsFollowValenceThenCache)
{
    // Triangle 2 has three corners of valence 1 and goes first; its corners
    // then score -1, and of the equal triangles 0 and 1 the earlier wins.
    const std::vector<uint16_t> input = {0, 1, 2, 1, 2, 3, 4, 5, 6};
    std::vector<uint16_t> output(9);
    optimizeVertexCache(3, 0, 7, input.data(), output.data());
    EXPECT_EQ(output, (std::vector<uint16_t>{4, 5, 6, 0, 1, 2, 1, 2, 3}));
}

TEST(VertexCacheOrder, CachedCornersPullTheirTriangleForward)
{
    // All four triangles start at 2 + 1.41 + 1.41. After (0,1,2), corners 0
    // and 1 sit in slots 0 and 1 with one triangle left: 0.75 + 2 each, so
    // (0,1,7) jumps ahead of the earlier (3,4,5) and (3,4,6).
    const std::vector<uint16_t> input = {0, 1, 2, 3, 4, 5, 3, 4, 6, 0, 1, 7};
    std::vector<uint16_t> output(input.size());
    optimizeVertexCache(4, 0, 8, input.data(), output.data());
    EXPECT_EQ(output, (std::vector<uint16_t>{0, 1, 2, 0, 1, 7, 3, 4, 5, 3, 4, 6}));
}

TEST(IndexedTriangleSetOptimize, OneTriangleEndsAsZeroOneTwoWithMovedAttributes)
{
    auto set = makeSet(5, {{{4, 1, 3}}});
    // Vertices 0 and 2 are named by no index: they follow, in old order.
    set->optimize();
    EXPECT_TRUE(set->isOptimized);
    EXPECT_EQ(indicesOf(*set), (std::vector<uint32_t>{0, 1, 2}));
    const float expectedX[5] = {4, 1, 3, 0, 2};
    for (int v = 0; v < 5; ++v) {
        EXPECT_EQ(set->positions[3 * v], expectedX[v]);
        EXPECT_EQ(set->positions[3 * v + 2], 3 * expectedX[v]);
        EXPECT_EQ(set->normals[3 * v + 1], -expectedX[v]);
    }
    EXPECT_EQ(set->subsets[0]->firstVertex, 0u);
    EXPECT_EQ(set->subsets[0]->numVertices, 3u);
}

// The triangles of a set as position triples, which renumbering keeps.
std::multiset<Triangle> trianglesOf(const IndexedTriangleSet& set, const TriangleSubset& subset)
{
    std::multiset<Triangle> result;
    for (uint32_t i = 0; i < subset.numIndices; i += 3) {
        Triangle t;
        for (uint32_t k = 0; k < 3; ++k) {
            for (uint32_t c = 0; c < 3; ++c)
                t[3 * k + c] = set.positions[3 * set.index(subset.firstIndex + i + k) + c];
        }
        result.insert(t);
    }
    return result;
}

void expectOptimizedSetHolds(const IndexedTriangleSet& before, const IndexedTriangleSet& after)
{
    ASSERT_EQ(before.numSubsets, after.numSubsets);
    const std::vector<uint32_t> entries = indicesOf(after);
    uint32_t largest = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        ASSERT_LE(entries[i], i == 0 ? 0u : largest + 1) << "entry " << i << " breaks first use";
        largest = std::max(largest, entries[i]);
    }
    for (uint32_t s = 0; s < after.numSubsets; ++s) {
        const TriangleSubset& subset = *after.subsets[s];
        EXPECT_EQ(subset.firstIndex, before.subsets[s]->firstIndex);
        EXPECT_EQ(subset.numIndices, before.subsets[s]->numIndices);
        // Every triangle stays in its subset with its corners in order; the
        // position triples identify the corners across the renumbering.
        EXPECT_EQ(trianglesOf(after, subset), trianglesOf(before, *before.subsets[s]));
        for (uint32_t i = 0; i < subset.numIndices; ++i) {
            const uint32_t entry = after.index(subset.firstIndex + i);
            EXPECT_GE(entry, subset.firstVertex);
            EXPECT_LT(entry, subset.firstVertex + subset.numVertices);
        }
    }
}

TEST(IndexedTriangleSetOptimize, KeepsTrianglesAndCornerOrderInBothWidths)
{
    for (uint32_t offset : {0u, 66000u}) {
        std::vector<uint32_t> first = testmeshes::shuffleTriangles(testmeshes::grid(12, 9), 4);
        std::vector<uint32_t> second = testmeshes::soup(150, 60, 5, true);
        for (uint32_t& i : first)
            i += offset;
        for (uint32_t& i : second)
            i += offset + 100;  // overlaps the grid's vertex range
        const uint32_t vertexCount = offset + 160;
        auto set = makeSet(vertexCount, {{first}, {second}});
        ASSERT_EQ(set->hasWideIndices(), offset != 0);
        std::unique_ptr<IndexedTriangleSet> before(set->clone());
        set->optimize();
        expectOptimizedSetHolds(*before, *set);
    }
}

TEST(IndexedTriangleSetOptimize, EqualsTheLiteralOrderPerSubsetThenFirstUse)
{
    const std::vector<uint32_t> first = testmeshes::shuffleTriangles(testmeshes::grid(8, 6), 9);
    std::vector<uint32_t> second = testmeshes::shuffleTriangles(testmeshes::grid(5, 5), 2);
    for (uint32_t& i : second)
        i += 40;  // shares vertices 40 to 62 with the first subset
    auto set = makeSet(76, {{first}, {second}});
    std::vector<uint32_t> expected;
    for (uint32_t s = 0; s < 2; ++s) {
        const TriangleSubset& subset = *set->subsets[s];
        const std::vector<uint16_t> input = testmeshes::narrowed<uint16_t>(s == 0 ? first : second);
        const std::vector<uint16_t> order = literalVertexCacheOrder(
            subset.numIndices / 3, subset.firstVertex, subset.numVertices, input.data());
        expected.insert(expected.end(), order.begin(), order.end());
    }
    std::map<uint32_t, uint32_t> newNumber;
    for (uint32_t& entry : expected) {
        newNumber.emplace(entry, static_cast<uint32_t>(newNumber.size()));
        entry = newNumber[entry];
    }
    set->optimize();
    EXPECT_EQ(indicesOf(*set), expected);
    // A vertex shared by both subsets took its number in the first, so the
    // second subset's range starts below its own new vertices.
    EXPECT_LT(set->subsets[1]->firstVertex, 48u);
}

TEST(IndexedTriangleSetOptimize, SecondCallChangesNothing)
{
    auto set = makeSet(30, {{testmeshes::shuffleTriangles(testmeshes::grid(4, 4), 1)}});
    set->optimize();
    const std::vector<uint32_t> once = indicesOf(*set);
    const std::vector<float> positions(set->positions, set->positions + 3 * 30);
    set->optimize();
    EXPECT_EQ(indicesOf(*set), once);
    EXPECT_EQ(std::vector<float>(set->positions, set->positions + 3 * 30), positions);
}

TEST(IndexedTriangleSetOptimize, TriangleNamingOneVertexRepeatedly)
{
    // Corners welded into one vertex: the cache holds each vertex once.
    const std::vector<uint32_t> indices = {0, 0, 1, 2, 2, 2, 1, 3, 0, 3, 4, 1};
    auto set = makeSet(5, {{indices}});
    std::unique_ptr<IndexedTriangleSet> before(set->clone());
    set->optimize();
    expectOptimizedSetHolds(*before, *set);
}

}  // namespace
