// Grouping by material and the set the builder emits.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "geometry/TriangleMeshBuilder.h"
#include "tests/geometry/MeshBuilderFixture.h"

using namespace k7r;

namespace {

using meshbuilder::at;
using meshbuilder::MeshBuilderTest;
using meshbuilder::triangle;

// Materials -1, 7 and 0 come out as 0, 7, -1, so -1 is ordered as the unsigned 4294967295, the
// largest key.
TEST_F(MeshBuilderTest, BoneBytesAndMaterialsOrderUnsigned)
{
    for (int i = 0; i < 9; ++i) {
        BuilderVertex v = at(static_cast<float>(i));
        v.boneIndices[0] = i % 2 ? 200 : 100;
        builder.addVertex(v);
    }
    builder.addTriangle(triangle(6, 7, 8, -1));
    builder.addTriangle(triangle(3, 4, 5, 7));
    builder.addTriangle(triangle(0, 1, 2, 0));
    std::vector<MaterialRun> runs;
    builder.groupByMaterial(runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(builder.triangles[0].material, 0);
    EXPECT_EQ(builder.triangles[1].material, 7);
    EXPECT_EQ(builder.triangles[2].material, -1);
    auto set = build(VertexAttribute::blendweights);
    ASSERT_EQ(set->numSubsets, 3u);
    // The -1 run comes third, with two triangles ahead of it, so it starts at index 2 × 3 = 6; its
    // vertices 6 to 8 follow the six used by the first two runs.
    EXPECT_EQ(set->subsets[2]->firstIndex, 6u);
    EXPECT_EQ(set->subsets[2]->firstVertex, 6u);
    EXPECT_EQ(set->subsets[2]->numVertices, 3u);
    // Set vertex 1 is odd, so its first bone byte is 200.
    EXPECT_EQ(set->blendIndices[4 * 1], 200);
}

TEST_F(MeshBuilderTest, TrianglesSortByMaterialThenCorners)
{
    for (int i = 0; i < 6; ++i)
        builder.addVertex(at(static_cast<float>(i)));
    builder.addTriangle(triangle(3, 4, 5, 1));
    builder.addTriangle(triangle(2, 0, 1, 1));
    // Triangles (2,0,1) and (2,0,0) share material and first corners, so only corner 2 orders
    // them: (2,0,0) comes before (2,0,1).
    builder.addTriangle(triangle(2, 0, 0, 1));
    builder.addTriangle(triangle(5, 1, 2, 0));
    std::vector<MaterialRun> runs;
    builder.groupByMaterial(runs);
    ASSERT_EQ(runs.size(), 2u);
    // Material 0 holds only (5,1,2), so it is run 0. Material 1 follows in corner order: (2,0,0),
    // (2,0,1), (3,4,5).
    EXPECT_EQ(runs[0].firstTriangle, 0u);
    EXPECT_EQ(runs[0].triangleCount, 1u);
    EXPECT_EQ(runs[1].firstTriangle, 1u);
    EXPECT_EQ(runs[1].triangleCount, 3u);
    EXPECT_EQ(builder.triangles[1].indices[2], 0u);
    EXPECT_EQ(builder.triangles[2].indices[2], 1u);
    EXPECT_EQ(builder.triangles[3].indices[0], 3u);
}

TEST_F(MeshBuilderTest, BlendWeightsAreNormalisedWhenTheirSumIsPositive)
{
    // 0.1 times the reciprocal of 0.3 gives 0.333333343; 0.1 / 0.3 would
    // round to 0.333333313.
    const float weights[4][4] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {-1, 0, 0, 0}, {0.1f, 0.1f, 0.1f, 0}};
    const float expected[4][4] = {{0.25f, 0.25f, 0.25f, 0.25f},
                                  {0, 0, 0, 0},
                                  {-1, 0, 0, 0},
                                  {0.333333343f, 0.333333343f, 0.333333343f, 0}};
    for (int i = 0; i < 4; ++i) {
        BuilderVertex v = at(static_cast<float>(i));
        for (int k = 0; k < 4; ++k)
            v.weights[k] = weights[i][k];
        builder.addVertex(v);
    }
    // The corners, read in order, first reach vertices 0, 1, 2, 3. The checks below read set
    // vertex i as builder vertex i.
    builder.addTriangle(triangle(0, 1, 2));
    builder.addTriangle(triangle(1, 2, 3));
    auto set = build(VertexAttribute::blendweights | VertexAttribute::normal);
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(set->blendWeights[4 * i + k], expected[i][k]);
            // Normalising also rewrites the builder's own vertex records, not only the set's copy.
            // Rows summing to 0 or -1 are left as they were.
            EXPECT_EQ(builder.vertices[i].weights[k], expected[i][k]);
        }
    }
}

TEST_F(MeshBuilderTest, FlaggedAttributesReachTheSet)
{
    BuilderVertex v = at(1, 2, 3);
    v.normal[2] = 1.0f;
    v.uv[2][0] = 0.5f;
    v.uv[2][1] = 0.25f;
    v.color[3] = 0.75f;
    builder.addVertex(v);
    builder.addTriangle(triangle(0, 0, 0));
    auto set = build(VertexAttribute::normal | VertexAttribute::uv2 | VertexAttribute::color |
                     VertexAttribute::tangent);
    // 0xA9 is normal 0x01 + uv2 0x08 + color 0x20 + tangent 0x80; tangent sets a flag bit but has
    // no float array among those checked.
    EXPECT_EQ(set->flags, 0xA9u);
    EXPECT_EQ(set->positions[2], 3.0f);
    EXPECT_EQ(set->normals[2], 1.0f);
    EXPECT_EQ(set->uv2[0], 0.5f);
    EXPECT_EQ(set->uv2[1], 0.25f);
    EXPECT_EQ(set->colors[3], 0.75f);
    // Attributes left unflagged keep a null array.
    EXPECT_EQ(set->uv0, nullptr);
    EXPECT_EQ(set->blendWeights, nullptr);

    // Each texture-coordinate set goes to its own array.
    builder.init();
    for (int k = 0; k < 4; ++k) {
        // Each set k carries k + 0.5 and k + 0.25, so a set copied into another set's array fails
        // the check for that k.
        v.uv[k][0] = static_cast<float>(k) + 0.5f;
        v.uv[k][1] = static_cast<float>(k) + 0.25f;
    }
    builder.addVertex(v);
    builder.addTriangle(triangle(0, 0, 0));
    // uv2 is not flagged here even though the vertex carries values for it, so its array must stay
    // null.
    set = build(VertexAttribute::uv0 | VertexAttribute::uv1 | VertexAttribute::uv3);
    const float* arrays[4] = {set->uv0, set->uv1, set->uv2, set->uv3};
    for (int k = 0; k < 4; ++k) {
        if (k == 2) {
            EXPECT_EQ(arrays[k], nullptr);
            continue;
        }
        ASSERT_NE(arrays[k], nullptr) << "uv" << k;
        EXPECT_EQ(arrays[k][0], static_cast<float>(k) + 0.5f) << "uv" << k;
        EXPECT_EQ(arrays[k][1], static_cast<float>(k) + 0.25f) << "uv" << k;
    }
}

TEST_F(MeshBuilderTest, IndexWidthAtTheSixteenBitLimit)
{
    // 65536 vertices still fit 16-bit indices, whose largest value is 65535; 65537 needs the wide
    // form.
    for (uint32_t count : {65536u, 65537u}) {
        builder.init();
        for (uint32_t i = 0; i < count; ++i)
            builder.addVertex(at(static_cast<float>(i)));
        for (uint32_t i = 0; i + 2 < count; i += 3)
            builder.addTriangle(triangle(i, i + 1, i + 2));
        // The loop stops before the last vertex or two (65535 for 65536, and 65535 and 65536 for
        // 65537), so this triangle brings every vertex into use. With the largest first corner, it
        // sorts last.
        builder.addTriangle(triangle(count - 1, count - 2, count - 3));
        auto set = build(0);
        ASSERT_EQ(set->numVertices, count);
        EXPECT_EQ(set->hasWideIndices(), count == 65537u);
        // index() reads either width, so the same check covers both counts.
        EXPECT_EQ(set->index(set->numIndices - 3), count - 1);
    }
}

TEST_F(MeshBuilderTest, EmptyBuilderGivesAnEmptySet)
{
    // A builder with no vertices or triangles still gives a set, with every count at zero.
    auto set = build(VertexAttribute::normal);
    EXPECT_EQ(set->numVertices, 0u);
    EXPECT_EQ(set->numIndices, 0u);
    EXPECT_EQ(set->numSubsets, 0u);
}

}  // namespace
