// Triangle corners from the host's answers: every index the host hands over
// is checked, and one out of range falls back to what a corner gets without
// an answer. The stand-in host only gives consistent answers, so the
// inconsistent ones are made here by hand.
#include "exporter/shapes/PolygonMaterial.h"
#include "exporter/shapes/SkinWeightTable.h"
#include "exporter/shapes/TriangleCornerAssembler.h"
#include "geometry/TriangleMeshBuilder.h"

#include "support/HostMessages.h"

#include <k7r_standin/StandIn.h>
#include <maya/MColorArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace k7r;

namespace {

const std::string colorWarning =
    "k7rExport: Vertex colors are incompletely assigned. Defaulting to 0,0,0 (meshShape)";
const std::string noWeightsWarning = "Found vertex with no skin weights. Assigning to first bone";

MIntArray ints(std::initializer_list<int> values)
{
    MIntArray array;
    for (int value : values)
        array.append(value);
    return array;
}

// Five mesh points (100 internal units apart), a quad over points 0 to 3
// with normal, UV and colour ids per corner, and skin rows for points 0 to 3
// (point 4 has none).
class TriangleCornerAssemblerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            points.append(MPoint(100.0 * i, 1.0, -50.0));
        normals.append(MFloatVector(0, 0, 1));
        normals.append(MFloatVector(0, 1, 0));
        colors.append(MColor(1, 0, 0, 0.5f));
        colors.append(MColor(0, 1, 0, 1));
        std::vector<SkinWeightTable::Row> rows(4);
        for (auto& row : rows) {
            row.weights[0] = 0.75f;
            row.weights[1] = 0.25f;
            row.influences[0] = 300;  // the bone byte keeps its low 8 bits
            row.influences[1] = 2;
        }
        skin = SkinWeightTable(rows);
        quad.vertices = ints({0, 1, 2, 3});
        quad.normalIds = {0, 1, 7, -1};  // 7: past the two normals
        quad.uvs[0] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
        quad.colorIds = {0, 1, 2, -1};  // 2: past the two colours
        k7r_standin::clearMessages();
    }

    // Adds one triangle and returns the builder's vertices.
    std::vector<BuilderVertex> assemble(const MIntArray& ids)
    {
        TriangleCornerAssembler assembler({points, &normals, 1, &colors, &skin, 0.01}, "meshShape");
        assembler.addTriangle(builder, quad, ids, 3);
        return builder.vertices;
    }

    MPointArray points;
    MFloatVectorArray normals;
    MColorArray colors;
    SkinWeightTable skin;
    PolygonCorners quad;
    TriangleMeshBuilder builder;
};

TEST_F(TriangleCornerAssemblerTest, CornersTakeTheirAnswersScaledAndChecked)
{
    const std::vector<BuilderVertex> corners = assemble(ints({1, 2, 3}));
    ASSERT_EQ(corners.size(), 3u);
    ASSERT_EQ(builder.triangles.size(), 1u);
    EXPECT_EQ(builder.triangles[0].indices[0], 0u);
    EXPECT_EQ(builder.triangles[0].indices[2], 2u);
    EXPECT_EQ(builder.triangles[0].material, 3);

    const BuilderVertex& first = corners[0];  // local corner 1
    EXPECT_EQ(first.position[0], 1.0f);
    EXPECT_EQ(first.position[1], 0.01f);
    EXPECT_EQ(first.position[2], -0.5f);
    EXPECT_EQ(first.normal[1], 1.0f);
    EXPECT_EQ(first.uv[0][0], 0.3f);
    EXPECT_EQ(first.uv[0][1], 0.4f);
    EXPECT_EQ(first.color[1], 1.0f);
    EXPECT_EQ(first.weights[0], 0.75f);
    EXPECT_EQ(first.boneIndices[0], 44);
    EXPECT_EQ(first.boneIndices[1], 2);

    // Normal id past the array and -1: (0, 0, 0). Colour id past the array
    // and -1: (0, 0, 0, 1), with one warning for the mesh.
    for (int k = 1; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(corners[k].normal[0], 0.0f);
        EXPECT_EQ(corners[k].normal[1], 0.0f);
        EXPECT_EQ(corners[k].normal[2], 0.0f);
        EXPECT_EQ(corners[k].color[0], 0.0f);
        EXPECT_EQ(corners[k].color[3], 1.0f);
    }
    EXPECT_EQ(k7r_test::messageTexts(), std::vector<std::string>{colorWarning});
}

// A vertex id that is not among the polygon's keeps its point's position and
// weights; its normal and UVs are zero and its colour is (0, 0, 0, 1) with
// the warning. A point without a skin row weighs 1 on bone 0, with a warning.
TEST_F(TriangleCornerAssemblerTest, IdOutsideThePolygonAndPointWithoutSkinRow)
{
    const std::vector<BuilderVertex> corners = assemble(ints({0, 4, 1}));
    ASSERT_EQ(corners.size(), 3u);
    const BuilderVertex& outside = corners[1];
    EXPECT_EQ(outside.position[0], 4.0f);
    EXPECT_EQ(outside.normal[2], 0.0f);
    EXPECT_EQ(outside.uv[0][0], 0.0f);
    EXPECT_EQ(outside.uv[0][1], 0.0f);
    EXPECT_EQ(outside.color[0], 0.0f);
    EXPECT_EQ(outside.color[3], 1.0f);
    EXPECT_EQ(outside.weights[0], 1.0f);
    EXPECT_EQ(outside.weights[1], 0.0f);
    EXPECT_EQ(outside.boneIndices[0], 0);
    EXPECT_EQ(corners[0].color[0], 1.0f);  // corner 0 keeps its colour
    EXPECT_EQ(corners[0].weights[0], 0.75f);
    EXPECT_EQ(k7r_test::messageTexts(), (std::vector<std::string>{colorWarning, noWeightsWarning}));
}

// A triangle with an id that names no point, or with fewer than three ids,
// adds nothing.
TEST_F(TriangleCornerAssemblerTest, TrianglesWithoutThreePointsAreLeftOut)
{
    for (const MIntArray& ids : {ints({0, 1, 5}), ints({-1, 1, 2}), ints({0, 1})}) {
        EXPECT_TRUE(assemble(ids).empty());
        EXPECT_TRUE(builder.triangles.empty());
    }
    EXPECT_TRUE(k7r_test::messageTexts().empty());
}

// With the polygon started, each corner is worked out once and copied for
// every triangle that names it: the corners come out as when each is worked
// out anew, and the no-weights warning still comes with every use of a
// corner without weights (the colour warning once for the mesh).
TEST_F(TriangleCornerAssemblerTest, StartedPolygonCopiesCornersWithTheirWarnings)
{
    quad.vertices = ints({0, 1, 2, 4});  // point 4 has no skin row
    const MIntArray fan[] = {ints({0, 1, 2}), ints({0, 2, 4}), ints({4, 0, 2})};
    TriangleCornerAssembler fresh({points, &normals, 1, &colors, &skin, 0.01}, "meshShape");
    for (const MIntArray& ids : fan)
        fresh.addTriangle(builder, quad, ids, 3);
    const std::vector<BuilderVertex> expected = builder.vertices;
    const std::vector<std::string> expectedMessages = k7r_test::messageTexts();
    ASSERT_EQ(std::count(expectedMessages.begin(), expectedMessages.end(), noWeightsWarning), 2);

    builder.init();
    k7r_standin::clearMessages();
    TriangleCornerAssembler started({points, &normals, 1, &colors, &skin, 0.01}, "meshShape");
    started.startPolygon(quad);
    for (const MIntArray& ids : fan)
        started.addTriangle(builder, quad, ids, 3);
    ASSERT_EQ(builder.vertices.size(), expected.size());
    for (size_t v = 0; v < expected.size(); ++v)
        EXPECT_EQ(std::memcmp(&builder.vertices[v], &expected[v], sizeof(BuilderVertex)), 0) << v;
    EXPECT_EQ(k7r_test::messageTexts(), expectedMessages);
}

TEST(PolygonMaterial, NoGroupAndPolygonsPastTheListTakeTheFirst)
{
    const MIntArray groups = ints({-1, 2, 0});
    EXPECT_EQ(polygonMaterial(groups, 0), 0);
    EXPECT_EQ(polygonMaterial(groups, 1), 2);
    EXPECT_EQ(polygonMaterial(groups, 3), 0);
    EXPECT_EQ(polygonMaterial(MIntArray(), 0), 0);
}

} // namespace
