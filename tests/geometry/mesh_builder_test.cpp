// Welding, grouping by material and the set the builder emits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "geometry/CompareVertices.h"
#include "geometry/TriangleMeshBuilder.h"
#include "geometry/VertexMergeSort.h"
#include "tests/geometry/TestMeshes.h"

namespace {

BuilderVertex at(float x, float y = 0.0f, float z = 0.0f)
{
    BuilderVertex v;
    v.position[0] = x;
    v.position[1] = y;
    v.position[2] = z;
    return v;
}

BuilderTriangle triangle(uint32_t a, uint32_t b, uint32_t c, int32_t material = 0)
{
    BuilderTriangle t;
    t.indices[0] = a;
    t.indices[1] = b;
    t.indices[2] = c;
    t.material = material;
    return t;
}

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

TEST(CompareVertices, ToleranceOrderAndExactFields)
{
    std::vector<BuilderVertex> v(2);
    EXPECT_EQ(compareVertices(v[0], v[1]), 0);
    v[0].position[0] = 0.00009f;
    EXPECT_EQ(compareVertices(v[0], v[1]), 0);
    v[0].position[0] = 0.00011f;
    EXPECT_EQ(compareVertices(v[0], v[1]), 1);
    EXPECT_EQ(compareVertices(v[1], v[0]), -1);
    v[0].position[0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(compareVertices(v[0], v[1]), 0);  // not a number counts as equal

    // Bone bytes compare unsigned: 100 before 200.
    std::vector<BuilderVertex> bones(2);
    bones[0].boneIndices[2] = 200;
    bones[1].boneIndices[2] = 100;
    EXPECT_EQ(compareVertices(bones[0], bones[1]), 1);

    // Handedness is exact; opposite directions are ordered by list position.
    std::vector<BuilderVertex> t(2);
    t[0].tangent[3] = 1.0f;
    t[1].tangent[3] = -1.0f;
    EXPECT_EQ(compareVertices(t[0], t[1]), 1);
    t[1].tangent[3] = 1.0f;
    t[0].tangent[0] = 1.0f;
    t[1].tangent[0] = -1.0f;
    EXPECT_EQ(compareVertices(t[0], t[1]), -1);
    EXPECT_EQ(compareVertices(t[1], t[0]), 1);
    t[1].tangent[0] = 0.0f;
    t[1].tangent[1] = 1.0f;  // at right angles: not compared
    EXPECT_EQ(compareVertices(t[0], t[1]), 0);
}

// Puts a's value of one field above b's (order +1) or below it (order -1).
using V = BuilderVertex;
using FieldSetter = void (*)(V& a, V& b, int order);

void setPair(float& a, float& b, int order)
{
    a = 5.0f + static_cast<float>(order);
    b = 5.0f;
}

void setPair(uint8_t& a, uint8_t& b, int order)
{
    a = static_cast<uint8_t>(128 + order);
    b = 128;
}

TEST(CompareVertices, FieldsDecideInTheirOrder)
{
    struct Field {
        const char* name;
        FieldSetter set;
    };
    // In the order in which the comparison looks at them.
    const Field fields[] = {
        {"position x", [](V& a, V& b, int o) { setPair(a.position[0], b.position[0], o); }},
        {"position z", [](V& a, V& b, int o) { setPair(a.position[2], b.position[2], o); }},
        {"normal x", [](V& a, V& b, int o) { setPair(a.normal[0], b.normal[0], o); }},
        {"normal z", [](V& a, V& b, int o) { setPair(a.normal[2], b.normal[2], o); }},
        {"color red", [](V& a, V& b, int o) { setPair(a.color[0], b.color[0], o); }},
        {"color alpha", [](V& a, V& b, int o) { setPair(a.color[3], b.color[3], o); }},
        {"handedness", [](V& a, V& b, int o) { setPair(a.tangent[3], b.tangent[3], o); }},
        {"uv0 u", [](V& a, V& b, int o) { setPair(a.uv[0][0], b.uv[0][0], o); }},
        {"uv0 v", [](V& a, V& b, int o) { setPair(a.uv[0][1], b.uv[0][1], o); }},
        {"uv1 u", [](V& a, V& b, int o) { setPair(a.uv[1][0], b.uv[1][0], o); }},
        {"uv3 v", [](V& a, V& b, int o) { setPair(a.uv[3][1], b.uv[3][1], o); }},
        {"weight 0", [](V& a, V& b, int o) { setPair(a.weights[0], b.weights[0], o); }},
        {"weight 3", [](V& a, V& b, int o) { setPair(a.weights[3], b.weights[3], o); }},
        {"bone 0", [](V& a, V& b, int o) { setPair(a.boneIndices[0], b.boneIndices[0], o); }},
        {"bone 3", [](V& a, V& b, int o) { setPair(a.boneIndices[3], b.boneIndices[3], o); }},
    };
    const size_t count = sizeof fields / sizeof fields[0];
    for (size_t i = 0; i < count; ++i) {
        for (int order : {-1, 1}) {
            std::vector<BuilderVertex> v(2);
            fields[i].set(v[0], v[1], order);
            EXPECT_EQ(compareVertices(v[0], v[1]), order) << fields[i].name;
            // An earlier field decides against a later one.
            if (i + 1 < count) {
                fields[i + 1].set(v[0], v[1], -order);
                EXPECT_EQ(compareVertices(v[0], v[1]), order)
                    << fields[i].name << " before " << fields[i + 1].name;
            }
        }
    }
}

TEST(CompareVertices, NotANumber)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<BuilderVertex> v(2);
    v[0].uv[3][1] = nan;
    v[1].weights[2] = nan;
    v[1].color[1] = 7.0f;
    v[0].color[1] = nan;
    EXPECT_EQ(compareVertices(v[0], v[1]), 0);  // equal to anything within a tolerance
    // Handedness is exact: a handedness that is not a number differs, +1
    // whichever side holds it.
    v[0].tangent[3] = nan;
    v[1].tangent[3] = 1.0f;
    EXPECT_EQ(compareVertices(v[0], v[1]), 1);
    EXPECT_EQ(compareVertices(v[1], v[0]), 1);
}

TEST(CompareVertices, AsymmetricAtTheBound)
{
    // Single-precision bounds make the comparison answer differently in the
    // two directions here, which is why welding may not use std::sort.
    std::vector<BuilderVertex> v = {at(3.99997187f), at(4.000072f)};
    EXPECT_NE(compareVertices(v[0], v[1]), -compareVertices(v[1], v[0]));
}

TEST(VertexMergeSort, StaysAPermutationWhateverTheComparison)
{
    // Values on a 0.00007 lattice with NaNs mixed in: equal to neighbours,
    // unequal two steps away, so the comparison is not transitive.
    std::mt19937 random(17);
    std::vector<BuilderVertex> vertices;
    for (int i = 0; i < 3000; ++i) {
        const float x = random() % 10 == 0 ? std::numeric_limits<float>::quiet_NaN()
                                           : static_cast<float>(random() % 50) * 0.00007f;
        vertices.push_back(at(x, static_cast<float>(random() % 3) * 0.00006f));
    }
    std::vector<uint32_t> numbers(vertices.size());
    for (uint32_t i = 0; i < numbers.size(); ++i)
        numbers[i] = i;
    const std::vector<VertexSortItem> first = sortVertexNumbers(numbers, vertices);
    const std::vector<VertexSortItem> second = sortVertexNumbers(numbers, vertices);
    ASSERT_EQ(first.size(), numbers.size());
    std::vector<bool> seen(numbers.size(), false);
    for (size_t i = 0; i < first.size(); ++i) {
        const uint32_t n = first[i].number;
        EXPECT_EQ(n, second[i].number);  // deterministic
        ASSERT_LT(n, numbers.size());
        ASSERT_FALSE(seen[n]);
        seen[n] = true;
        // The item carries its vertex's position.
        EXPECT_EQ(std::memcmp(first[i].position, vertices[n].position, sizeof vertices[n].position),
                  0);
    }
}

TEST(VertexMergeSort, ItemsCompareAsTheirVertices)
{
    // Positions that often agree within the tolerance (or are not numbers),
    // so that many comparisons go on to the later fields.
    std::mt19937 random(5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<BuilderVertex> vertices;
    for (int i = 0; i < 120; ++i) {
        BuilderVertex v = at(static_cast<float>(random() % 4) * 0.00006f,
                             random() % 8 == 0 ? nan : static_cast<float>(random() % 2));
        v.normal[1] = static_cast<float>(random() % 3) * 0.00007f;
        v.tangent[0] = random() % 2 ? 1.0f : -1.0f;
        v.boneIndices[3] = static_cast<uint8_t>(random() % 2);
        vertices.push_back(v);
    }
    std::vector<uint32_t> numbers(vertices.size());
    for (uint32_t i = 0; i < numbers.size(); ++i)
        numbers[i] = i;
    const std::vector<VertexSortItem> items = sortVertexNumbers(numbers, vertices);
    for (const VertexSortItem& a : items) {
        for (const VertexSortItem& b : items) {
            EXPECT_EQ(compareSortItems(a, b, vertices.data()),
                      compareVertices(vertices[a.number], vertices[b.number]))
                << a.number << " with " << b.number;
        }
    }
}

TEST(VertexMergeSort, SortsATrueOrdering)
{
    std::vector<BuilderVertex> vertices;
    for (int i = 0; i < 100; ++i)
        vertices.push_back(at(static_cast<float>((i * 37) % 100)));
    std::vector<uint32_t> numbers(100);
    for (uint32_t i = 0; i < 100; ++i)
        numbers[i] = i;
    const std::vector<VertexSortItem> sorted = sortVertexNumbers(numbers, vertices);
    for (uint32_t i = 1; i < 100; ++i)
        EXPECT_LT(vertices[sorted[i - 1].number].position[0],
                  vertices[sorted[i].number].position[0]);
}

class MeshBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { builder.init(); }
    void TearDown() override { builder.release(); }

    // Weld and build, owning the set.
    std::unique_ptr<IndexedTriangleSet> build(VertexAttributes flags)
    {
        builder.setFlags(flags);
        builder.weldVertices();
        return std::unique_ptr<IndexedTriangleSet>(builder.buildIndexedTriangleSet());
    }

    TriangleMeshBuilder builder;
};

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
    EXPECT_EQ(set->subsets[2]->firstIndex, 6u);
    EXPECT_EQ(set->subsets[2]->firstVertex, 6u);
    EXPECT_EQ(set->subsets[2]->numVertices, 3u);
    EXPECT_EQ(set->blendIndices[4 * 1], 200);
}

TEST_F(MeshBuilderTest, TrianglesSortByMaterialThenCorners)
{
    for (int i = 0; i < 6; ++i)
        builder.addVertex(at(static_cast<float>(i)));
    builder.addTriangle(triangle(3, 4, 5, 1));
    builder.addTriangle(triangle(2, 0, 1, 1));
    builder.addTriangle(triangle(2, 0, 0, 1));
    builder.addTriangle(triangle(5, 1, 2, 0));
    std::vector<MaterialRun> runs;
    builder.groupByMaterial(runs);
    ASSERT_EQ(runs.size(), 2u);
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
    builder.addTriangle(triangle(0, 1, 2));
    builder.addTriangle(triangle(1, 2, 3));
    auto set = build(VertexAttribute::blendweights | VertexAttribute::normal);
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(set->blendWeights[4 * i + k], expected[i][k]);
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
    EXPECT_EQ(set->flags, 0xA9u);
    EXPECT_EQ(set->positions[2], 3.0f);
    EXPECT_EQ(set->normals[2], 1.0f);
    EXPECT_EQ(set->uv2[0], 0.5f);
    EXPECT_EQ(set->uv2[1], 0.25f);
    EXPECT_EQ(set->colors[3], 0.75f);
    EXPECT_EQ(set->uv0, nullptr);
    EXPECT_EQ(set->blendWeights, nullptr);

    // Each texture-coordinate set goes to its own array.
    builder.init();
    for (int k = 0; k < 4; ++k) {
        v.uv[k][0] = static_cast<float>(k) + 0.5f;
        v.uv[k][1] = static_cast<float>(k) + 0.25f;
    }
    builder.addVertex(v);
    builder.addTriangle(triangle(0, 0, 0));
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
    for (uint32_t count : {65536u, 65537u}) {
        builder.init();
        for (uint32_t i = 0; i < count; ++i)
            builder.addVertex(at(static_cast<float>(i)));
        for (uint32_t i = 0; i + 2 < count; i += 3)
            builder.addTriangle(triangle(i, i + 1, i + 2));
        builder.addTriangle(triangle(count - 1, count - 2, count - 3));
        auto set = build(0);
        ASSERT_EQ(set->numVertices, count);
        EXPECT_EQ(set->hasWideIndices(), count == 65537u);
        EXPECT_EQ(set->index(set->numIndices - 3), count - 1);
    }
}

TEST_F(MeshBuilderTest, EmptyBuilderGivesAnEmptySet)
{
    auto set = build(VertexAttribute::normal);
    EXPECT_EQ(set->numVertices, 0u);
    EXPECT_EQ(set->numIndices, 0u);
    EXPECT_EQ(set->numSubsets, 0u);
}

}  // namespace
