// The reciprocal-square-root table and the per-vertex tangents.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "geometry/ReciprocalSqrt.h"
#include "geometry/TriangleMeshBuilder.h"
#include "geometry/VertexTangents.h"

using namespace k7r;

namespace {

TEST(ReciprocalSqrt, TableIsFilledAtLoad)
{
    // Nothing in this program calls initReciprocalSqrtTable.
    EXPECT_EQ(reciprocalSqrtTable[255], 0u);
    EXPECT_EQ(reciprocalSqrtTable[256], 0x7F8000u);
    EXPECT_EQ(reciprocalSqrtTable[257], 0x7F8000u);
    // The seeds are rounded to their eight mantissa bits: entry 3 would be
    // 0x338000 if they were cut off.
    const uint32_t entries[][2] = {
        {0, 0x350000u}, {3, 0x340000u}, {100, 0x198000u}, {300, 0x6C8000u}, {511, 0x350000u}};
    for (const auto& entry : entries)
        EXPECT_EQ(reciprocalSqrtTable[entry[0]], entry[1]) << "entry " << entry[0];
    for (uint32_t entry : reciprocalSqrtTable) {
        EXPECT_EQ(entry % 0x8000u, 0u);
        EXPECT_LE(entry, 0x7F8000u);
    }
}

TEST(ReciprocalSqrt, ExactAtPowersOfFourAndCloseElsewhere)
{
    EXPECT_EQ(fastReciprocalSqrt(1.0f), 1.0f);
    EXPECT_EQ(fastReciprocalSqrt(4.0f), 0.5f);
    EXPECT_EQ(fastReciprocalSqrt(2.0f), 0.70710677f);
    // Two Newton steps leave the seed's rounding visible in the last bit.
    EXPECT_EQ(fastReciprocalSqrt(0x1.030132p-1f), 0x1.67eebep+0f);
    for (float s = 2e-6f; s < 1e7f; s *= 1.37f)
        EXPECT_NEAR(fastReciprocalSqrt(s) * std::sqrt(s), 1.0f, 1e-6f) << s;
}

struct Mesh {
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> uv;
    std::vector<uint32_t> indices;

    std::vector<float> tangents() const
    {
        const uint32_t vertices = static_cast<uint32_t>(positions.size() / 3);
        std::vector<float> out(4 * vertices);
        computeVertexTangents(vertices, positions.data(), normals.data(), uv.data(),
                              static_cast<uint32_t>(indices.size() / 3), indices.data(),
                              out.data());
        return out;
    }
};

// A unit right triangle in the xy plane facing +z, with the given texture
// coordinates per corner.
Mesh flatTriangle(const std::vector<float>& uv)
{
    return Mesh{{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 1, 0, 0, 1}, uv, {0, 1, 2}};
}

TEST(VertexTangents, FollowTheTextureDirectionWithHandedness)
{
    struct Case {
        const char* name;
        std::vector<float> uv;
        float tangentX;
        float handedness;
    };
    const Case cases[] = {
        {"u along x, v along y", {0, 0, 1, 0, 0, 1}, 1.0f, 1.0f},
        {"mirrored v", {0, 0, 1, 0, 0, -1}, 1.0f, -1.0f},
        {"mirrored u", {0, 0, -1, 0, 0, 1}, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        const std::vector<float> out = flatTriangle(c.uv).tangents();
        for (int v = 0; v < 3; ++v) {
            EXPECT_FLOAT_EQ(out[4 * v], c.tangentX) << c.name;
            EXPECT_EQ(out[4 * v + 1], 0.0f) << c.name;
            EXPECT_EQ(out[4 * v + 3], c.handedness) << c.name;
        }
    }
}

TEST(VertexTangents, DegenerateMappingGivesTheDefault)
{
    struct Case {
        const char* name;
        Mesh mesh;
    };
    // det = dv2 * du1 - dv1 * du2 = 0 * 0 - 1 * 1e-6f: exactly at the
    // threshold. Were the triangle counted, its s direction would be +y.
    const Case cases[] = {
        {"no texture coordinates", flatTriangle({0, 0, 0, 0, 0, 0})},
        {"det at the threshold", flatTriangle({0, 0, 0, 1, 1e-6f, 0})},
        {"s parallel to the normal",
         Mesh{{0, 0, 0, 0, 0, 1, 0, 1, 0}, {0, 0, 1, 0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1},
              {0, 1, 2}}},
    };
    for (const Case& c : cases) {
        const std::vector<float> out = c.mesh.tangents();
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(out[4 * v], 1.0f) << c.name;
            EXPECT_EQ(out[4 * v + 1], 0.0f) << c.name;
            EXPECT_EQ(out[4 * v + 2], 0.0f) << c.name;
            EXPECT_EQ(out[4 * v + 3], 1.0f) << c.name;
        }
    }
}

TEST(VertexTangents, OrthogonalisedAgainstTheNormal)
{
    // The normal leans toward x: the tangent loses its part along it.
    Mesh mesh = flatTriangle({0, 0, 1, 0, 0, 1});
    const float n = std::sqrt(0.5f);
    mesh.normals = {n, 0, n, n, 0, n, n, 0, n};
    const std::vector<float> out = mesh.tangents();
    EXPECT_NEAR(out[0], n, 1e-6f);
    EXPECT_NEAR(out[2], -n, 1e-6f);
    EXPECT_NEAR(out[0] * n + out[2] * n, 0.0f, 1e-6f);
}

TEST(VertexTangents, BuilderFillsEveryCornerBeforeWelding)
{
    TriangleMeshBuilder builder;
    builder.init();
    const float corners[3][4] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}};
    for (const auto& c : corners) {
        BuilderVertex v;
        v.position[0] = c[0];
        v.position[1] = c[1];
        v.normal[2] = 1.0f;
        v.uv[0][0] = c[2];
        v.uv[0][1] = c[3];
        v.uv[1][0] = 9.0f;  // other sets play no part
        builder.addVertex(v);
    }
    BuilderTriangle t;
    t.indices[1] = 1;
    t.indices[2] = 2;
    builder.addTriangle(t);
    builder.setFlags(VertexAttribute::tangent);
    builder.computeTangents();
    for (const BuilderVertex& v : builder.vertices) {
        EXPECT_FLOAT_EQ(v.tangent[0], 1.0f);
        EXPECT_EQ(v.tangent[3], 1.0f);
    }
    builder.release();
}

// A random mesh over `vertexCount` vertices: positions, slightly bent unit
// normals and texture coordinates, some of them repeated so that triangles
// come out degenerate in their mapping.
Mesh randomMesh(uint32_t vertexCount, const std::vector<uint32_t>& indices, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Mesh mesh;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const float bend = unit(random) * 0.3f;
        mesh.positions.insert(mesh.positions.end(), {unit(random), unit(random), unit(random)});
        mesh.normals.insert(mesh.normals.end(), {bend, 0.0f, std::sqrt(1.0f - bend * bend)});
        const float u = random() % 4 == 0 ? 0.5f : unit(random);
        mesh.uv.insert(mesh.uv.end(), {u, random() % 4 == 0 ? 0.25f : unit(random)});
    }
    mesh.indices = indices;
    return mesh;
}

// The builder's records, worked out in place, get exactly the tangents of
// the flat arrays: with shared vertices, and with one vertex per corner as
// the mesh extraction adds them (worked out in one pass).
TEST(VertexTangents, BuilderRecordsMatchTheFlatArraysBitForBit)
{
    std::mt19937 random(3);
    std::vector<uint32_t> shared;
    for (uint32_t t = 0; t < 400; ++t) {
        for (int k = 0; k < 3; ++k)
            shared.push_back(random() % 150);  // sometimes one vertex twice
    }
    std::vector<uint32_t> ownCorners(1200);
    for (uint32_t i = 0; i < ownCorners.size(); ++i)
        ownCorners[i] = i;
    const struct {
        const char* name;
        Mesh mesh;
    } cases[] = {
        {"shared vertices", randomMesh(150, shared, 1)},
        {"one vertex per corner", randomMesh(1200, ownCorners, 2)},
    };
    for (const auto& c : cases) {
        const std::vector<float> expected = c.mesh.tangents();
        TriangleMeshBuilder builder;
        builder.init();
        const size_t vertexCount = c.mesh.positions.size() / 3;
        for (size_t v = 0; v < vertexCount; ++v) {
            BuilderVertex vertex;
            std::memcpy(vertex.position, &c.mesh.positions[3 * v], sizeof vertex.position);
            std::memcpy(vertex.normal, &c.mesh.normals[3 * v], sizeof vertex.normal);
            std::memcpy(vertex.uv[0], &c.mesh.uv[2 * v], sizeof vertex.uv[0]);
            vertex.tangent[0] = 7.0f;  // replaced, not added to
            builder.addVertex(vertex);
        }
        for (size_t t = 0; t < c.mesh.indices.size() / 3; ++t) {
            BuilderTriangle triangle;
            std::memcpy(triangle.indices, &c.mesh.indices[3 * t], sizeof triangle.indices);
            builder.addTriangle(triangle);
        }
        builder.computeTangents();
        for (size_t v = 0; v < vertexCount; ++v) {
            ASSERT_EQ(std::memcmp(builder.vertices[v].tangent, &expected[4 * v], 4 * sizeof(float)), 0)
                << c.name << ": vertex " << v;
        }
        builder.release();
    }
}

TEST(VertexTangents, TriangleNamingAVertexTwiceAddsNothing)
{
    // Two equal corners make det exactly 0, whatever the coordinates.
    Mesh mesh{{0, 0, 0, 1, 0, 0, 0, 1, 0, 5, 7, 0},
              {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1},
              {0, 0, 1, 0, 0, 1, 3, 8},
              {0, 1, 2, 0, 3, 3, 3, 0, 0}};
    const std::vector<float> out = mesh.tangents();
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], 0.0f);
    EXPECT_EQ(out[4 * 3], 1.0f);  // vertex 3 only in degenerate triangles
}

}  // namespace
