// Welding: equal corners become one vertex, tangent directions keep corners
// apart or add up, and identical corners always weld.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "geometry/CompareVertices.h"
#include "geometry/IdenticalCornerGroups.h"
#include "geometry/TriangleMeshBuilder.h"
#include "tests/geometry/MeshBuilderFixture.h"
#include "tests/geometry/TestMeshes.h"

using namespace k7r;

namespace {

using meshbuilder::at;
using meshbuilder::MeshBuilderTest;
using meshbuilder::triangle;

// A unit sphere made by splitting every triangle of an icosahedron into four,
// levels times: 10 * 4^levels + 2 points. Points in double precision, stored
// as floats.
struct Icosphere {
    std::vector<float> points;  // x, y, z per point
    std::vector<uint32_t> indices;
};

Icosphere icosphere(int levels)
{
    const double g = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<double> p = {-1, g, 0, 1, g, 0, -1, -g, 0, 1, -g, 0, 0, -1, g, 0, 1, g,
                             0, -1, -g, 0, 1, -g, g, 0, -1, g, 0, 1, -g, 0, -1, -g, 0, 1};
    std::vector<uint32_t> faces = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11,
                                   1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6, 7, 1, 8,
                                   3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9,
                                   4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    auto normalise = [&p](uint32_t v) {
        const double length = std::sqrt(p[3 * v] * p[3 * v] + p[3 * v + 1] * p[3 * v + 1] +
                                        p[3 * v + 2] * p[3 * v + 2]);
        for (int k = 0; k < 3; ++k)
            p[3 * v + k] /= length;
    };
    for (uint32_t v = 0; v < 12; ++v)
        normalise(v);
    for (int level = 0; level < levels; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) {
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            auto found = middles.find(key);
            if (found != middles.end())
                return found->second;
            const uint32_t m = static_cast<uint32_t>(p.size() / 3);
            for (int k = 0; k < 3; ++k)
                p.push_back((p[3 * a + k] + p[3 * b + k]) / 2.0);
            normalise(m);
            middles.emplace(key, m);
            return m;
        };
        std::vector<uint32_t> split;
        for (size_t f = 0; f < faces.size(); f += 3) {
            const uint32_t a = faces[f], b = faces[f + 1], c = faces[f + 2];
            const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            split.insert(split.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        faces.swap(split);
    }
    return {std::vector<float>(p.begin(), p.end()), faces};
}

TEST_F(MeshBuilderTest, EqualCornersBecomeOneVertex)
{
    // Two triangles sharing an edge, given as six corners.
    const float corners[6][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 0.00005f}, {1, 1}, {0.00003f, 1}};
    for (const auto& c : corners)
        builder.addVertex(at(c[0], c[1]));
    builder.addTriangle(triangle(0, 1, 2));
    builder.addTriangle(triangle(3, 4, 5));
    auto set = build(0);
    ASSERT_EQ(set->numVertices, 4u);
    EXPECT_EQ(builder.vertices.size(), 4u);
    // The survivors keep their order from before welding: 0, 1, 2, 4.
    EXPECT_EQ(set->positions[3 * 3], 1.0f);
    EXPECT_EQ(set->positions[3 * 3 + 1], 1.0f);
    const uint32_t expected[6] = {0, 1, 2, 1, 3, 2};
    for (uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(set->index(i), expected[i]);
}

TEST_F(MeshBuilderTest, IdenticalCornersOfDenseMeshesAlwaysWeld)
{
    // Loose corners of subdivided icosahedra, every corner of a point a
    // bitwise copy. Many points agree with others in a coordinate within the
    // tolerance, so the comparison is not transitive among them and the sort
    // can place another point's corner between two copies of one point;
    // the copies must weld all the same.
    struct Case {
        int levels;
        uint32_t shuffleSeed;  // 0: triangles in generation order
        uint32_t points;
    };
    for (const Case& c : {Case{5, 0, 10242}, Case{6, 7, 40962}}) {
        builder.init();
        const Icosphere sphere = icosphere(c.levels);
        ASSERT_EQ(sphere.points.size(), 3u * c.points);
        const std::vector<uint32_t> indices =
            c.shuffleSeed ? testmeshes::shuffleTriangles(sphere.indices, c.shuffleSeed)
                          : sphere.indices;
        for (size_t t = 0; t < indices.size(); t += 3) {
            const uint32_t first = static_cast<uint32_t>(builder.vertices.size());
            for (size_t k = 0; k < 3; ++k) {
                const float* point = &sphere.points[3 * static_cast<size_t>(indices[t + k])];
                BuilderVertex v = at(point[0], point[1], point[2]);
                std::copy(point, point + 3, v.normal);
                builder.addVertex(v);
            }
            builder.addTriangle(triangle(first, first + 1, first + 2));
        }
        builder.weldVertices();
        ASSERT_EQ(builder.vertices.size(), c.points) << c.levels << " levels";
        // Every corner names a vertex with its own point.
        for (size_t t = 0; t < indices.size(); t += 3) {
            for (size_t k = 0; k < 3; ++k) {
                const BuilderVertex& v = builder.vertices[builder.triangles[t / 3].indices[k]];
                for (size_t axis = 0; axis < 3; ++axis)
                    ASSERT_EQ(v.position[axis], sphere.points[3 * indices[t + k] + axis]);
            }
        }
    }
}

TEST_F(MeshBuilderTest, ChainIsComparedWithTheRunsFirstVertex)
{
    // A, B, C differ only in x: B is within 1e-4 of both, A and C are not.
    for (float x : {0.0f, 0.00008f, 0.00016f})
        builder.addVertex(at(x));
    builder.addTriangle(triangle(0, 1, 2));
    builder.weldVertices();
    ASSERT_EQ(builder.vertices.size(), 2u);
    EXPECT_EQ(builder.vertices[0].position[0], 0.0f);
    EXPECT_EQ(builder.vertices[1].position[0], 0.00016f);
    EXPECT_EQ(builder.triangles[0].indices[0], 0u);
    EXPECT_EQ(builder.triangles[0].indices[1], 0u);
    EXPECT_EQ(builder.triangles[0].indices[2], 1u);
}

TEST_F(MeshBuilderTest, TangentsKeepCornersApartOrAddUp)
{
    struct Case {
        float directionB[3];
        float handednessB;
        size_t survivors;
    };
    const Case cases[] = {
        {{1, 0, 0}, -1.0f, 2},   // handedness differs
        {{-1, 0, 0}, 1.0f, 2},   // directions point apart
        {{0, 1, 0}, 1.0f, 1},    // at right angles: welded, directions summed
    };
    for (const Case& c : cases) {
        builder.init();
        BuilderVertex a = at(1);
        a.tangent[0] = 1.0f;
        a.tangent[3] = 1.0f;
        BuilderVertex b = at(1);
        for (int k = 0; k < 3; ++k)
            b.tangent[k] = c.directionB[k];
        b.tangent[3] = c.handednessB;
        builder.addVertex(a);
        builder.addVertex(b);
        builder.addTriangle(triangle(0, 1, 1));
        builder.weldVertices();
        ASSERT_EQ(builder.vertices.size(), c.survivors);
        if (c.survivors == 1) {
            EXPECT_EQ(builder.vertices[0].tangent[0], 1.0f);
            EXPECT_EQ(builder.vertices[0].tangent[1], 1.0f);
            EXPECT_EQ(builder.vertices[0].tangent[3], 1.0f);
        }
    }
}

TEST_F(MeshBuilderTest, IdenticalCornersThatCompareUnequalStayApart)
{
    // Corners at x with tangent direction and handedness; one triangle per
    // corner, so its first index is the corner's new vertex number.
    struct Corner {
        float x;
        float tangent[4];
    };
    struct Case {
        const char* name;
        std::vector<Corner> corners;
        std::vector<uint32_t> vertexOf;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"handedness not a number", {{0, {1, 0, 0, nan}}, {0, {1, 0, 0, nan}}}, {0, 1}},
        {"the third points apart from the first",
         {{0, {1, 0, 0, 1}}, {0, {0, 1, 0, 1}}, {0, {-1, 0.1f, 0, 1}}},
         {0, 0, 1}},
        // The copies at 0.00005 stay together, and since the second copy
        // points apart from the corner at 0, neither joins it.
        {"a copy points apart from the run's first",
         {{0, {1, 0, 0, 1}}, {0.00005f, {0, 1, 0, 1}}, {0.00005f, {-1, 0.5f, 0, 1}}},
         {0, 1, 1}},
    };
    for (const Case& c : cases) {
        builder.init();
        for (const Corner& corner : c.corners) {
            BuilderVertex v = at(corner.x);
            std::copy(corner.tangent, corner.tangent + 4, v.tangent);
            const uint32_t number = static_cast<uint32_t>(builder.vertices.size());
            builder.addVertex(v);
            builder.addTriangle(triangle(number, number, number));
        }
        builder.weldVertices();
        for (size_t i = 0; i < c.corners.size(); ++i)
            EXPECT_EQ(builder.triangles[i].indices[0], c.vertexOf[i]) << c.name << ", corner " << i;
    }
}

TEST_F(MeshBuilderTest, CornersNameVerticesTheyCompareEqualTo)
{
    // Corners copied from a pool of points on a 0.00006 lattice, so that
    // near-equal chains are everywhere; every fourth copy is nudged within
    // the tolerance. Copies of one point have tangents within 0.1 of each
    // other in every component, so none points apart from another.
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        auto unit = [&random] { return static_cast<float>(random() % 2001) / 1000.0f - 1.0f; };
        std::vector<BuilderVertex> pool(150);
        for (BuilderVertex& p : pool) {
            const float distinct = static_cast<float>(&p - pool.data()) * 1e-6f;
            p = at(static_cast<float>(random() % 12) * 0.00006f,
                   static_cast<float>(random() % 3) * 0.00006f);
            p.uv[0][0] = static_cast<float>(random() % 3) * 0.00007f;
            p.weights[0] = distinct;  // no two points alike bit for bit
            for (int k = 0; k < 3; ++k)
                p.tangent[k] = unit();
            p.tangent[random() % 3] = random() % 2 ? 1.0f : -1.0f;  // at least unit length
            p.tangent[3] = random() % 2 ? 1.0f : -1.0f;
        }
        builder.init();
        std::vector<uint32_t> copyOf;  // pool point of an exact copy, else pool.size()
        for (int i = 0; i < 3000; ++i) {
            const uint32_t p = random() % pool.size();
            BuilderVertex v = pool[p];
            for (int k = 0; k < 3; ++k)
                v.tangent[k] += 0.1f * unit();
            const bool nudged = random() % 4 == 0;
            if (nudged)
                v.position[random() % 2] += 0.00004f;
            copyOf.push_back(nudged ? static_cast<uint32_t>(pool.size()) : p);
            builder.addVertex(v);
            if (i % 3 == 2)
                builder.addTriangle(triangle(i - 2, i - 1, i));
        }
        const std::vector<BuilderVertex> corners = builder.vertices;
        builder.weldVertices();

        const uint32_t unset = 0xFFFFFFFFu;
        std::vector<uint32_t> vertexOfCopy(pool.size() + 1, unset);
        std::vector<std::vector<float>> tangentSum(builder.vertices.size(), std::vector<float>(3));
        std::vector<bool> named(builder.vertices.size(), false);
        for (size_t c = 0; c < corners.size(); ++c) {
            const uint32_t v = builder.triangles[c / 3].indices[c % 3];
            ASSERT_LT(v, builder.vertices.size());
            named[v] = true;
            // Identical copies weld, whatever the sort did.
            if (copyOf[c] < pool.size()) {
                if (vertexOfCopy[copyOf[c]] == unset)
                    vertexOfCopy[copyOf[c]] = v;
                EXPECT_EQ(v, vertexOfCopy[copyOf[c]]) << "seed " << seed << ", corner " << c;
            }
            // Apart from tangent directions, the corner equals its vertex.
            std::vector<BuilderVertex> pair = {corners[c], builder.vertices[v]};
            for (BuilderVertex& p : pair)
                std::fill(p.tangent, p.tangent + 3, 0.0f);
            EXPECT_EQ(compareVertices(pair[0], pair[1]), 0) << "seed " << seed << ", corner " << c;
            for (int k = 0; k < 3; ++k)
                tangentSum[v][k] += corners[c].tangent[k];
        }
        for (size_t v = 0; v < builder.vertices.size(); ++v) {
            EXPECT_TRUE(named[v]) << "vertex " << v;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(builder.vertices[v].tangent[k], tangentSum[v][k], 1e-4f)
                    << "vertex " << v;
        }
    }
}

}  // namespace

namespace {

// Triangles of a jittered grid: points snap to a 0.00003 lattice, so that
// corners of a point are often bitwise alike and neighbouring points often
// within the tolerance; UVs are mirrored in places, so that tangents differ
// in handedness and some point apart; the normals lean a little.
std::vector<BuilderVertex> jitteredGridCorners(uint32_t seed, int side)
{
    std::mt19937 random(seed);
    auto lattice = [&random](int span) { return static_cast<float>(random() % span) * 0.00003f; };
    std::vector<BuilderVertex> points(static_cast<size_t>((side + 1) * (side + 1)));
    for (size_t p = 0; p < points.size(); ++p) {
        const float x = static_cast<float>(p % (side + 1)) * 0.0001f;
        const float y = static_cast<float>(p / (side + 1)) * 0.0001f;
        points[p] = at(x + lattice(3), y + lattice(3), lattice(2));
        points[p].normal[0] = lattice(4);
        points[p].normal[2] = 1.0f;
        points[p].uv[0][0] = (random() % 5 == 0 ? -x : x) + lattice(2);
        points[p].uv[0][1] = y;
        points[p].weights[0] = 1.0f;
    }
    std::vector<BuilderVertex> corners;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const size_t a = static_cast<size_t>(row * (side + 1) + column);
            const size_t quad[4] = {a, a + 1, a + side + 2, a + side + 1};
            for (size_t k : {0, 1, 2, 0, 2, 3})
                corners.push_back(points[quad[k]]);
        }
    }
    return corners;
}

// Corners grouped as they arrive weld exactly as the same corners given
// loose: with and without tangents, across many arrival batches, with the
// grouping's table reserved or grown, and with runs that join groups.
TEST_F(MeshBuilderTest, GroupingWhileAddingWeldsAsLooseCorners)
{
    struct Case {
        uint32_t seed;
        int side;
        VertexAttributes flags;
        bool reserve;
    };
    const VertexAttributes withTangents = VertexAttribute::uv0 | VertexAttribute::tangent;
    for (const Case& c : {Case{1, 30, withTangents, true}, Case{2, 30, withTangents, false},
                          Case{3, 12, VertexAttribute::uv0, true}}) {
        SCOPED_TRACE(c.seed);
        const std::vector<BuilderVertex> corners = jitteredGridCorners(c.seed, c.side);
        const uint32_t triangles = static_cast<uint32_t>(corners.size() / 3);
        TriangleMeshBuilder grouped;
        grouped.init(true);
        grouped.setFlags(c.flags);
        builder.init();
        builder.setFlags(c.flags);
        if (c.reserve) {
            grouped.reserveTriangles(triangles);
            builder.reserveTriangles(triangles);
        }
        for (size_t t = 0; t < corners.size(); t += 3) {
            const BuilderVertex* three[3] = {&corners[t], &corners[t + 1], &corners[t + 2]};
            grouped.addCorners(three, static_cast<int32_t>(t % 2));
            builder.addCorners(three, static_cast<int32_t>(t % 2));
        }
        EXPECT_TRUE(grouped.vertices.empty());
        if ((c.flags & VertexAttribute::tangent) != 0) {
            grouped.computeTangents();
            builder.computeTangents();
        }
        grouped.weldVertices();
        builder.weldVertices();
        // Runs of more than one group happened: fewer vertices than groups
        // of bitwise-identical corners would give.
        EXPECT_LT(builder.vertices.size(), groupIdenticalCorners(corners).records.size());
        ASSERT_EQ(grouped.vertices.size(), builder.vertices.size());
        for (size_t v = 0; v < builder.vertices.size(); ++v)
            ASSERT_EQ(std::memcmp(&grouped.vertices[v], &builder.vertices[v], sizeof(BuilderVertex)), 0) << v;
        ASSERT_EQ(grouped.triangles.size(), builder.triangles.size());
        for (size_t t = 0; t < builder.triangles.size(); ++t)
            ASSERT_EQ(std::memcmp(&grouped.triangles[t], &builder.triangles[t], sizeof(BuilderTriangle)), 0) << t;
        grouped.release();
    }
}

}  // namespace
