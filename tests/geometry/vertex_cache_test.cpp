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

using namespace k7r;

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

// The set that optimize must produce, step by step: each subset reordered
// in list order, vertices numbered by first use over the whole triangles of
// the buffer, unnamed vertices after them in old order, then every entry
// replaced and each subset's range taken from its whole triangles. The
// returned old number of each new vertex tells where positions must go.
struct OptimizedSteps {
    std::vector<uint32_t> indices;
    std::vector<std::array<uint32_t, 2>> ranges;
    std::vector<uint32_t> oldNumber;
};

OptimizedSteps optimizeBySteps(uint32_t vertexCount, std::vector<uint32_t> buffer,
                               const std::vector<TriangleSubset>& subsets)
{
    for (const TriangleSubset& subset : subsets) {
        const uint32_t triangles = subset.numIndices / 3;
        const std::vector<uint16_t> input(buffer.begin() + subset.firstIndex,
                                          buffer.begin() + subset.firstIndex + 3 * triangles);
        const std::vector<uint16_t> order = literalVertexCacheOrder(
            triangles, subset.firstVertex, subset.numVertices, input.data());
        std::copy(order.begin(), order.end(), buffer.begin() + subset.firstIndex);
    }
    const uint32_t none = 0xFFFFFFFFu;
    std::vector<uint32_t> newNumber(vertexCount, none);
    OptimizedSteps steps;
    for (size_t i = 0; i < 3 * (buffer.size() / 3); ++i) {
        if (newNumber[buffer[i]] == none) {
            newNumber[buffer[i]] = static_cast<uint32_t>(steps.oldNumber.size());
            steps.oldNumber.push_back(buffer[i]);
        }
    }
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (newNumber[v] == none) {
            newNumber[v] = static_cast<uint32_t>(steps.oldNumber.size());
            steps.oldNumber.push_back(v);
        }
    }
    for (uint32_t& entry : buffer)
        entry = newNumber[entry];
    for (const TriangleSubset& subset : subsets) {
        const auto first = buffer.begin() + subset.firstIndex;
        const auto last = first + 3 * (subset.numIndices / 3);
        if (first == last) {
            steps.ranges.push_back({0, 0});
            continue;
        }
        const auto [smallest, largest] = std::minmax_element(first, last);
        steps.ranges.push_back({*smallest, *largest - *smallest + 1});
    }
    steps.indices = buffer;
    return steps;
}

TEST(IndexedTriangleSetOptimize, EqualsTheStepsForEverySubsetLayout)
{
    // Two meshes sharing vertices 16 to 19; vertices 36 and 37 are named by
    // no whole triangle, 37 only by a buffer's trailing entry.
    const std::vector<uint32_t> grid = testmeshes::shuffleTriangles(testmeshes::grid(4, 3), 7);
    std::vector<uint32_t> soup = testmeshes::soup(12, 20, 3, true);
    for (uint32_t& i : soup)
        i += 16;
    const uint32_t g = static_cast<uint32_t>(grid.size());
    const uint32_t s = static_cast<uint32_t>(soup.size());
    struct Layout {
        const char* name;
        std::vector<uint32_t> buffer;
        std::vector<TriangleSubset> subsets;
    };
    auto join = [](std::initializer_list<std::vector<uint32_t>> parts) {
        std::vector<uint32_t> all;
        for (const std::vector<uint32_t>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // firstVertex, numVertices, firstIndex, numIndices
    const std::vector<Layout> layouts = {
        {"back to back", join({grid, soup}), {{0, 20, 0, g}, {16, 20, g, s}}},
        {"listed against buffer order", join({grid, soup}), {{16, 20, g, s}, {0, 20, 0, g}}},
        {"entries between and after subsets", join({{0, 1, 2}, grid, {3, 4, 5}, soup, {37}}),
         {{0, 20, 3, g}, {16, 20, g + 6, s}}},
        {"partial triangles ending subsets", join({grid, {9, 1}, soup}),
         {{0, 20, 0, g + 2}, {16, 20, g + 2, s - 1}}},
        {"an empty subset between two", join({soup, grid}),
         {{16, 20, 0, s}, {0, 0, s, 0}, {0, 20, s, g}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        auto set = makeSet(38, {{layout.buffer}});
        const std::vector<TriangleSubset>& subsets = layout.subsets;
        set->allocateSubsets(static_cast<uint32_t>(subsets.size()));
        for (size_t k = 0; k < subsets.size(); ++k)
            *set->subsets[k] = subsets[k];
        const OptimizedSteps expected = optimizeBySteps(38, layout.buffer, subsets);
        set->optimize();
        EXPECT_EQ(indicesOf(*set), expected.indices);
        for (size_t k = 0; k < subsets.size(); ++k) {
            EXPECT_EQ(set->subsets[k]->firstVertex, expected.ranges[k][0]) << "subset " << k;
            EXPECT_EQ(set->subsets[k]->numVertices, expected.ranges[k][1]) << "subset " << k;
        }
        for (uint32_t v = 0; v < 38; ++v)
            EXPECT_EQ(set->positions[3 * v], static_cast<float>(expected.oldNumber[v])) << v;
    }
}

}  // namespace
