// The smallest enclosing sphere and the operations of bounding volumes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "geometry/BoundingSphere.h"
#include "geometry/SmallestEnclosingSphere.h"

using namespace k7r;

namespace {

// Wraps createBoundingSphere and takes ownership of the volume it returns. The point count is the
// float count divided by three, so one or two stray trailing floats are ignored.
std::unique_ptr<BoundingSphere> sphereOf(const std::vector<float>& points)
{
    return std::unique_ptr<BoundingSphere>(
        createBoundingSphere(points.data(), static_cast<uint32_t>(points.size() / 3)));
}

void expectSphere(const BoundingSphere& s, float x, float y, float z, float r, float tolerance)
{
    EXPECT_EQ(s.type, 0);
    EXPECT_NEAR(s.center.x, x, tolerance);
    EXPECT_NEAR(s.center.y, y, tolerance);
    EXPECT_NEAR(s.center.z, z, tolerance);
    EXPECT_NEAR(s.radius, r, tolerance);
}

TEST(SmallestEnclosingSphere, SmallCases)
{
    // An empty list gives the origin with radius 0. One point, or the same point three times,
    // gives that point with radius 0.
    expectSphere(*sphereOf({}), 0, 0, 0, 0, 0);
    expectSphere(*sphereOf({1, 2, 3}), 1, 2, 3, 0, 0);
    expectSphere(*sphereOf({1, 2, 3, 1, 2, 3, 1, 2, 3}), 1, 2, 3, 0, 0);
    // Two distinct points, each listed twice. The duplicates must not change the result: the
    // centre is the midpoint (2, 0, 0) and the radius is half the distance, 2.
    expectSphere(*sphereOf({0, 0, 0, 4, 0, 0, 4, 0, 0, 0, 0, 0}), 2, 0, 0, 2, 1e-6f);
    // An inner point changes nothing.
    expectSphere(*sphereOf({-1, 0, 0, 0.2f, 0.3f, 0, 1, 0, 0}), 0, 0, 0, 1, 1e-6f);
}

TEST(SmallestEnclosingSphere, BoxCornersGiveCentreAndHalfDiagonal)
{
    std::vector<float> corners;
    // Bits 0, 1 and 2 of i pick the x side (1 or 3), the y side (2 or 6) and the z side (-4 or 2).
    // The centre is (2, 4, -1), and the half extents 1, 2 and 3 give a radius of sqrt(1 + 4 + 9) =
    // sqrt(14).
    for (int i = 0; i < 8; ++i) {
        corners.push_back(i & 1 ? 3.0f : 1.0f);
        corners.push_back(i & 2 ? 6.0f : 2.0f);
        corners.push_back(i & 4 ? 2.0f : -4.0f);
    }
    expectSphere(*sphereOf(corners), 2, 4, -1, std::sqrt(1.0f + 4.0f + 9.0f), 1e-5f);
}

TEST(SmallestEnclosingSphere, TinyPointsAreRefusedRatherThanDividedByZero)
{
    // Here the third push finds a support direction of length 0.
    const std::vector<float> points = {0, 0, 0, -1.108336644684016e-09f, -1.6220046417103617e-09f,
                                       -1.2657602743715302e-09f, 0, 0, 0};
    // Only two distinct points exist, so the answer is the midpoint of the origin and the tiny
    // point, with half its length as radius. The values are near 1e-9, so the tolerance has to be
    // far below them.
    const auto s = sphereOf(points);
    const float half = 0.5f;
    expectSphere(*s, points[3] * half, points[4] * half, points[5] * half,
                 0.5f * std::sqrt(points[3] * points[3] + points[4] * points[4] +
                                  points[5] * points[5]),
                 1e-15f);
}

// Points with three decimals in [-100, 100], the same on every platform.
std::vector<float> pointCloud(uint32_t seed, int count, bool flat)
{
    // random() % 200001 gives 0 to 200000, and times 0.001 minus 100 that is [-100, 100] in steps
    // of 0.001. With flat set, every third float, the z, is forced to 0.
    std::mt19937 random(seed);
    std::vector<float> points;
    for (int i = 0; i < 3 * count; ++i) {
        const float v = static_cast<float>(random() % 200001) * 0.001f - 100.0f;
        points.push_back(flat && i % 3 == 2 ? 0.0f : v);
    }
    return points;
}

// Compares floats with ==, so every value must be bit-equal, apart from 0 and -0, which still
// match. Unlike expectSphere, the type is not checked.
void expectExactSphere(const BoundingSphere& s, const Point3& center, float radius)
{
    EXPECT_EQ(s.center.x, center.x);
    EXPECT_EQ(s.center.y, center.y);
    EXPECT_EQ(s.center.z, center.z);
    EXPECT_EQ(s.radius, radius);
}

TEST(SmallestEnclosingSphere, ExactSinglePrecisionResults)
{
    // The solver's results to the last bit, as the single-precision steps in
    // their order give them; a changed sum order or comparison shows here.
    struct Case {
        uint32_t seed;
        int count;
        bool flat;
        Point3 center;
        float radius;
    };
    // Hex float literals state each expected single-precision value exactly. The flat case expects
    // a centre z of exactly 0.
    const Case cases[] = {
        {29, 40, false, {0x1.71018p+2f, -0x1.f2f9d8p+3f, 0x1.eddacp+0f}, 0x1.0963dcp+7f},
        {31, 30, true, {-0x1.f770c2p+1f, -0x1.749476p-1f, 0.0f}, 0x1.a0cbcp+6f},
        {37, 5, false, {-0x1.724dep+3f, -0x1.c9e5a8p+3f, -0x1.b7f2p+4f}, 0x1.ba29e4p+6f},
        {41, 300, false, {0x1.94eb6p+2f, -0x1.9b046p+2f, 0x1.8a0964p+3f}, 0x1.330028p+7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        expectExactSphere(*sphereOf(pointCloud(c.seed, c.count, c.flat)), c.center, c.radius);
    }
    // The points (-1, 2, 2^-52) and (-1, 2, 0) make a support direction whose
    // term, 2^-103, lies below 1e-30 times the squared radius 4: that push is
    // refused, and the centre's z shows it.
    const std::vector<float> nearlyFlat = {1, 2, 0, 1, 2, 0, 2, 2, 0, -1, 2, 0x1p-52f,
                                           3, 2, -0x1p-43f, -1, 2, 0};
    // The expected centre has x 1, y 2 and radius 2, the sphere spanned by the x extremes -1 and 3
    // on the line y = 2. Only the z is affected by the refused push.
    expectExactSphere(*sphereOf(nearlyFlat), {1.0f, 2.0f, -0x1p-44f}, 2.0f);
}

// Nothing is checked and the results are discarded. The calls only have to return, so NaN or
// infinite coordinates must not make the solver loop forever or crash.
TEST(SmallestEnclosingSphere, NonFinitePointsStillEnd)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    sphereOf({0, 0, 0, nan, 1, 1, 2, 0, 0});
    sphereOf({nan, nan, nan, 1, 1, 1});
    sphereOf({0, 0, 0, inf, 0, 0, 1, 1, 1, -inf, 2, 2});
}

TEST(SmallestEnclosingSphere, EveryPointInsideAndTouchingPointsOnTheBoundary)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    // Sixty rounds of 1 to 400 points. Every third round shrinks the coordinates by 1e-3 to test
    // small scales, and rounds with round % 4 == 1 are coplanar.
    for (int round = 0; round < 60; ++round) {
        const int count = 1 + static_cast<int>(random() % 400);
        std::vector<float> points;
        for (int i = 0; i < 3 * count; ++i)
            points.push_back(coordinate(random) * (round % 3 == 0 ? 1e-3f : 1.0f));
        if (round % 4 == 1) {
            for (int i = 0; i < count; ++i)
                points[3 * i + 2] = 0.0f;  // coplanar
        }
        const auto s = sphereOf(points);
        float farthest = 0.0f;
        for (int i = 0; i < count; ++i) {
            const float dx = points[3 * i] - s->center.x;
            const float dy = points[3 * i + 1] - s->center.y;
            const float dz = points[3 * i + 2] - s->center.z;
            const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
            // A relative slack of 1e-4 allows for single-precision rounding. ASSERT stops the test
            // at the first point outside, naming its round and index.
            ASSERT_LE(d, s->radius * (1.0f + 1e-4f)) << "round " << round << " point " << i;
            farthest = std::max(farthest, d);
        }
        // Smallest: some point lies on the boundary.
        EXPECT_GE(farthest, s->radius * (1.0f - 1e-4f));
    }
}

TEST(BoundingSphere, GrowToInclude)
{
    struct Case {
        const char* name;
        BoundingSphere start;
        Point3 otherCenter;
        float otherRadius;
        BoundingSphere expected;
    };
    // In "apart", the spheres span x from -1 to 5, so the result is centre 2 and radius 3. In
    // "radius 0 is replaced", the start counts as empty, so (5, 5, 5) is not enclosed.
    const Case cases[] = {
        {"radius 0 is replaced", BoundingSphere({5, 5, 5}, 0), {1, 0, 0}, 2,
         BoundingSphere({1, 0, 0}, 2)},
        {"equal spheres", BoundingSphere({1, 1, 1}, 2), {1, 1, 1}, 2, BoundingSphere({1, 1, 1}, 2)},
        {"other inside", BoundingSphere({0, 0, 0}, 5), {1, 0, 0}, 1, BoundingSphere({0, 0, 0}, 5)},
        {"this inside", BoundingSphere({1, 0, 0}, 1), {0, 0, 0}, 5, BoundingSphere({0, 0, 0}, 5)},
        {"apart", BoundingSphere({0, 0, 0}, 1), {4, 0, 0}, 1, BoundingSphere({2, 0, 0}, 3)},
    };
    for (const Case& c : cases) {
        // The case is copied because the table is const and growToInclude changes the sphere in
        // place.
        BoundingSphere s = c.start;
        s.growToInclude(c.otherCenter, c.otherRadius);
        SCOPED_TRACE(c.name);
        expectSphere(s, c.expected.center.x, c.expected.center.y, c.expected.center.z,
                     c.expected.radius, 1e-6f);
    }
}

// A box volume as another part of a program would define one.
class TestBox : public BoxBoundingVolume {
public:
    // Only the constructor and clone carry the box. Every other override is an inert stub, so the
    // tests see BoundingSphere's own handling of a volume that is not a sphere.
    explicit TestBox(const AxisAlignedBox& corners) : BoxBoundingVolume(corners) {}
    void copyFrom(const BoundingVolume&) override {}
    void reset() override {}
    void merge(const BoundingVolume&, const Matrix44*) override {}
    bool intersects(const BoundingVolume&) const override { return false; }
    bool testAgainst(BoundingVolumeTester&) const override { return false; }
    bool intersectsRay(const Point3&, const Point3&) const override { return false; }
    bool rayDistance(const Point3&, const Point3&, float&) const override { return false; }
    bool containsPoint(const Point3&) const override { return false; }
    void transform(const Matrix44&) override {}
    BoundingVolume* clone() const override { return new TestBox(box); }
};

TEST(BoundingSphere, IntersectsSpheresAndBoxesTouchingCounts)
{
    const BoundingSphere s({0, 0, 0}, 1);
    // The centres are 3 apart and the radii sum to 1 + 2 = 3, so touching spheres count as
    // intersecting; 3.01 apart they do not.
    EXPECT_TRUE(s.intersects(BoundingSphere({3, 0, 0}, 2)));
    EXPECT_FALSE(s.intersects(BoundingSphere({3.01f, 0, 0}, 2)));
    // The box face at x = 1 touches the sphere at (1, 0, 0), and a box holding the whole sphere
    // also counts.
    EXPECT_TRUE(s.intersects(TestBox({{1, -5, -5}, {2, 5, 5}})));
    EXPECT_FALSE(s.intersects(TestBox({{1.01f, -5, -5}, {2, 5, 5}})));
    EXPECT_TRUE(s.intersects(TestBox({{-3, -3, -3}, {3, 3, 3}})));
    // The nearest box corner (0.8, 0.8, 0.8) lies sqrt(1.92), about 1.386, from the centre, beyond
    // radius 1, even though each coordinate is within 1.
    EXPECT_FALSE(s.intersects(TestBox({{0.8f, 0.8f, 0.8f}, {2, 2, 2}})));  // corner beyond reach
    EXPECT_TRUE(sphereIntersectsBox({0, 0, 0}, 1, {-2, -2, 1}, {2, 2, 2}));
    EXPECT_TRUE(sphereIntersectsBox({0, 0, 0}, 1, {-2, -2, -2}, {2, 2, -1}));  // maximum face
}

TEST(BoundingSphere, CopyMergeAndOtherTypes)
{
    BoundingSphere s({1, 2, 3}, 4);
    const TestBox box({{0, 0, 0}, {1, 1, 1}});
    s.copyFrom(box);
    s.merge(box, nullptr);
    expectSphere(s, 1, 2, 3, 4, 0);
    s.copyFrom(BoundingSphere({0, 0, 0}, 1));
    expectSphere(s, 0, 0, 0, 1, 0);
    // Points are row vectors: the first three rows scale by 2 and the last row moves by (10, 0,
    // 0). The merged spheres span x from -1 to 12, so the centre is 5.5 and the radius 6.5.
    Matrix44 m = {{{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {10, 0, 0, 1}}};
    s.merge(BoundingSphere({0, 0, 0}, 1), &m);  // becomes (10,0,0) radius 2
    expectSphere(s, 5.5f, 0, 0, 6.5f, 1e-6f);
    s.reset();
    expectSphere(s, 0, 0, 0, 0, 0);
}

TEST(BoundingSphere, RaysAndPoints)
{
    const BoundingSphere s({0, 0, 5}, 1);
    EXPECT_TRUE(s.intersectsRay({0, 0, 0}, {0, 0, 1}));
    // The ray from the origin toward -z meets the sphere at z from 4 to 6 only behind its origin,
    // yet still counts as a hit.
    EXPECT_TRUE(s.intersectsRay({0, 0, 0}, {0, 0, -1}));  // behind the origin
    EXPECT_FALSE(s.intersectsRay({2, 0, 0}, {0, 0, 1}));
    float t = 0.0f;
    // From the origin along +z, the ray enters at z = 5 - 1, so t = 4.
    EXPECT_TRUE(s.rayDistance({0, 0, 0}, {0, 0, 1}, t));
    EXPECT_FLOAT_EQ(t, 4.0f);
    // With the origin at the centre, the entry point is one radius behind it, giving a negative t.
    EXPECT_TRUE(s.rayDistance({0, 0, 5}, {0, 0, 1}, t));
    EXPECT_FLOAT_EQ(t, -1.0f);  // origin inside
    // On a miss, t is set to infinity as well as the call returning false.
    EXPECT_FALSE(s.rayDistance({2, 0, 0}, {0, 0, 1}, t));
    EXPECT_EQ(t, std::numeric_limits<float>::infinity());
    // A point exactly on the surface, at distance 1, counts as contained.
    EXPECT_TRUE(s.containsPoint({0, 1, 5}));
    EXPECT_FALSE(s.containsPoint({0, 1.01f, 5}));
}

TEST(BoundingSphere, TransformCloneAndTester)
{
    BoundingSphere s({1, 0, 0}, 2);
    // Rotation about z by 90 degrees, scale 3 along the new y, then a move.
    Matrix44 m = {{{0, 3, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 7, 1}}};
    float out = 0.0f;
    // The radius scales by the longest image of an axis. Here the first row (0, 3, 0) has length
    // 3, so 2 becomes 6, both as the return value and in out.
    EXPECT_EQ(m.transformRadius(2.0f, out), 6.0f);
    EXPECT_EQ(out, 6.0f);
    // The longest image need not come from the first row.
    const Matrix44 stretchZ = {{{1, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, -4, 0}, {9, 9, 9, 1}}};
    // The row lengths are 1, 0.5 and 4, so the third row decides and 2 becomes 8. The translation
    // row plays no part.
    EXPECT_EQ(stretchZ.transformRadius(2.0f, out), 8.0f);
    // The centre (1, 0, 0) maps to the first row (0, 3, 0) plus the move (0, 0, 7), which gives
    // (0, 3, 7) with radius 6.
    s.transform(m);
    expectSphere(s, 0, 3, 7, 6, 0);
    std::unique_ptr<BoundingVolume> copy(s.clone());
    ASSERT_EQ(copy->type, 0);
    expectSphere(static_cast<BoundingSphere&>(*copy), 0, 3, 7, 6, 0);

    struct Recorder : BoundingVolumeTester {
        bool testSphere(const Point3& c, float r) override
        {
            seen = c;
            radius = r;
            return r > 5.0f;
        }
        Point3 seen{};
        float radius = 0.0f;
    } tester;
    EXPECT_TRUE(s.testAgainst(tester));
    EXPECT_EQ(tester.seen.y, 3.0f);
    EXPECT_EQ(tester.radius, 6.0f);
}

}  // namespace
