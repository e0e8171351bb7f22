// Allocation, the index width rule, cloning and the bounding sphere call of
// indexed triangle sets. Leaks and double frees show under the sanitizer run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "TestSets.h"
#include "geometry/BoundingSphere.h"
#include "geometry/IndexedTriangleSet.h"

using namespace k7r;

namespace {

// The flag word that the set's present arrays stand for.
VertexAttributes presentArrays(const TriangleSet& set)
{
    const float* const floatArrays[] = {set.normals, set.uv0, set.uv1,
                                        set.uv2,     set.uv3, set.colors};
    VertexAttributes present = 0;
    for (int bit = 0; bit < 6; ++bit)
        present |= floatArrays[bit] != nullptr ? VertexAttributes(1) << bit : 0;
    if (set.blendWeights != nullptr && set.blendIndices != nullptr)
        present |= VertexAttribute::blendweights;
    return present;
}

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
        {VertexAttribute::color | VertexAttribute::uv1, false, false, false, true, false},
        {VertexAttribute::uv2 | VertexAttribute::blendweights, false, false, false, false, true},
        {VertexAttribute::uv0, false, true, false, false, false},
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
        EXPECT_EQ(presentArrays(set), c.flags & 0x7Fu);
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

// Every attribute element of vertex v holds a value made of v, the array
// and the component, so that it can be traced through a permutation.
float attributeValue(uint32_t v, int array, int component)
{
    return static_cast<float>(100 * v + 10 * array + component);
}

struct AttributeArray {
    float* data;
    int perVertex;
};

std::vector<AttributeArray> floatArraysOf(const TriangleSet& set)
{
    return {{set.positions, 3}, {set.uv0, 2}, {set.uv1, 2},    {set.uv2, 2},
            {set.uv3, 2},       {set.normals, 3}, {set.colors, 4}, {set.blendWeights, 4}};
}

// Expects vertex k of set to carry the attributes that vertex oldNumber[k]
// was given by fillAttributes.
void expectAttributes(const TriangleSet& set, const std::vector<uint32_t>& oldNumber)
{
    const std::vector<AttributeArray> arrays = floatArraysOf(set);
    for (uint32_t k = 0; k < set.numVertices; ++k) {
        for (size_t a = 0; a < arrays.size(); ++a) {
            for (int c = 0; c < arrays[a].perVertex; ++c) {
                EXPECT_EQ(arrays[a].data[arrays[a].perVertex * k + c],
                          attributeValue(oldNumber[k], static_cast<int>(a), c))
                    << "vertex " << k << " array " << a;
            }
        }
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(set.blendIndices[4 * k + c], 10 * oldNumber[k] + c) << "vertex " << k;
    }
}

TEST(IndexedTriangleSet, CloneAndOptimizeCarryEveryAttribute)
{
    const uint32_t vertexCount = 6;
    IndexedTriangleSet set;
    set.allocate(vertexCount, 0xFF);
    const std::vector<AttributeArray> arrays = floatArraysOf(set);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        for (size_t a = 0; a < arrays.size(); ++a) {
            for (int c = 0; c < arrays[a].perVertex; ++c)
                arrays[a].data[arrays[a].perVertex * v + c] =
                    attributeValue(v, static_cast<int>(a), c);
        }
        for (int c = 0; c < 4; ++c)
            set.blendIndices[4 * v + c] = static_cast<uint8_t>(10 * v + c);
    }
    const uint16_t indices[] = {5, 3, 4, 4, 3, 0, 2, 1, 0};
    set.allocateIndices(9, false);
    std::copy(indices, indices + 9, set.indices16());
    set.allocateSubsets(1);
    *set.subsets[0] = TriangleSubset{0, 6, 0, 9};

    std::unique_ptr<IndexedTriangleSet> copy(set.clone());
    EXPECT_EQ(copy->flags, 0xFFu);
    expectAttributes(*copy, {0, 1, 2, 3, 4, 5});
    EXPECT_NE(copy->blendIndices, set.blendIndices);

    // Vertex k of the optimised set is the vertex that the reordered buffer
    // uses k-th; positions tell which one that was.
    copy->optimize();
    std::vector<uint32_t> oldNumber;
    for (uint32_t k = 0; k < vertexCount; ++k)
        oldNumber.push_back(static_cast<uint32_t>(copy->positions[3 * k]) / 100);
    EXPECT_NE(oldNumber, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    expectAttributes(*copy, oldNumber);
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
