// Cubic B-spline construction, arc-length tables and evaluation.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "geometry/CubicSpline.h"

using namespace k7r;

namespace {

void expectPoint(const Point3& p, float x, float y, float z, float tolerance)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

// Gives only the position; the tangent that evaluate also fills is dropped.
Point3 at(const Spline& s, float t)
{
    Point3 position;
    Point3 tangent;
    s.evaluate(t, position, tangent);
    return position;
}

// The corners of a 4 by 4 square in the plane z = 0, in order around it.
const std::vector<Point3> square = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};

TEST(CubicSpline, OpenSplinePassesThroughItsEnds)
{
    const std::vector<Point3> points = {{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {6, 1, 2}, {7, 0, 0}};
    CubicSpline s(5, points.data(), 0);
    expectPoint(at(s, 0.0f), 0, 0, 0, 1e-5f);
    expectPoint(at(s, 1.0f), 7, 0, 0, 1e-5f);
    expectPoint(at(s, -3.0f), 0, 0, 0, 1e-5f);  // clamped
    expectPoint(at(s, 7.0f), 7, 0, 0, 1e-5f);
    expectPoint(at(s, 1e10f), 7, 0, 0, 1e-5f);  // an open curve clamps even huge values
    // Five points give four segments and five cumulative entries, the last of which is the total
    // length.
    EXPECT_EQ(s.numCumulative, 5);
    EXPECT_EQ(s.totalLength, s.cumulativeLengths[4]);
    // The arc samples of segment slot 4 stay zero, because only four segments exist.
    for (uint32_t j = 0; j < CubicSpline::samplesPerSegment; ++j)
        EXPECT_EQ(s.arcSamples[4 * CubicSpline::samplesPerSegment + j], 0.0f);
    // Reflected pad points, and the control points after the leading pad.
    expectPoint(s.points[0], -1, -2, 0, 0);
    expectPoint(s.points[6], 8, -1, -2, 0);
    expectPoint(s.points[7], 0, 0, 0, 0);
    // controlPoints() starts after the leading pad, so its index 2 is the input (3, 3, 1).
    EXPECT_EQ(s.controlPoints()[2].y, 3.0f);
}

TEST(CubicSpline, TwoPointsMakeAUniformStraightSegment)
{
    const std::vector<Point3> points = {{1, 1, 1}, {4, 5, 1}};
    CubicSpline s(2, points.data(), 0);
    // The chord from (1, 1, 1) to (4, 5, 1) is sqrt(9 + 16) = 5 long, and evaluation must stay
    // linear in t along it.
    EXPECT_NEAR(s.totalLength, 5.0f, 1e-5f);
    for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) {
        SCOPED_TRACE(t);
        expectPoint(at(s, t), 1 + 3 * t, 1 + 4 * t, 1, 1e-4f);
    }
}

TEST(CubicSpline, ClosedSplineWraps)
{
    CubicSpline s(4, square.data(), 1);
    // A closed curve of four points has four segments, including the one back to the start, and so
    // five cumulative entries.
    EXPECT_EQ(s.numCumulative, 5);
    EXPECT_EQ(s.totalLength, s.cumulativeLengths[4]);
    const Point3 quarter = at(s, 0.25f);
    // 1.25, -0.75 and 3.25 all have the fraction 0.25, so each must give the same position, bit
    // for bit.
    for (float t : {1.25f, -0.75f, 3.25f, 16777216.25f}) {
        const Point3 p = at(s, t);
        if (t < 1e6f) {
            EXPECT_EQ(p.x, quarter.x) << t;
            EXPECT_EQ(p.y, quarter.y) << t;
        } else {
            // Beyond 2^23 no fraction is left: the curve's start.
            expectPoint(p, at(s, 0.0f).x, at(s, 0.0f).y, 0, 0);
        }
    }
    // The end of a closed curve is its start.
    const Point3 start = at(s, 0.0f);
    const Point3 end = at(s, 1.0f);
    EXPECT_EQ(end.x, start.x);
    EXPECT_EQ(end.y, start.y);
    // The start of the closed B-spline is (P3 + 4 P0 + P1) / 6 = ((0, 4) + (0, 0) + (4, 0)) / 6 =
    // (2/3, 2/3).
    expectPoint(start, 0.6666667f, 0.6666667f, 0, 1e-6f);
}

TEST(CubicSpline, NonFiniteParametersGiveTheStart)
{
    // For both open and closed curves, NaN and both infinities must fall back to the position at t
    // = 0.
    for (int32_t closed : {0, 1}) {
        CubicSpline s(4, square.data(), closed);
        const Point3 start = at(s, 0.0f);
        for (float t : {std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
            const Point3 p = at(s, t);
            EXPECT_EQ(p.x, start.x);
            EXPECT_EQ(p.y, start.y);
        }
    }
}

TEST(CubicSpline, LengthThatIsNotFiniteGivesTheCurvesEnd)
{
    // Chords overflow, so no arc length is a number: every lookup lands past
    // the last table entry, which is where a closed curve starts and an open
    // one ends.
    const std::vector<Point3> huge = {
        {3e38f, 0, 0}, {-3e38f, 0, 0}, {3e38f, 3e38f, 0}, {0, -3e38f, 0}};
    for (int32_t closed : {0, 1}) {
        CubicSpline s(4, huge.data(), closed);
        EXPECT_FALSE(std::isfinite(s.totalLength));
        Point3 expected;
        Point3 tangent;
        // The expected point is the start of segment 0 for a closed curve and of segment 3, the
        // last, for an open one. memcmp compares bytes, so matching NaN coordinates count as
        // equal.
        s.evaluateSegment(closed ? 0 : 3, 0.0f, expected, tangent);
        for (float t : {0.0f, 0.3f, 1.0f}) {
            const Point3 p = at(s, t);
            EXPECT_EQ(std::memcmp(&p, &expected, sizeof p), 0) << "closed " << closed << " t " << t;
        }
    }
}

TEST(CubicSpline, FewControlPoints)
{
    const Point3 one = {3, 6, 9};
    for (int32_t closed : {0, 1}) {
        // For a single control point, pad slots 0, 2 and 3 hold zero, and the cumulative table has
        // 2 entries when closed and 1 when open. The evaluation at 0.5 only has to return.
        CubicSpline s(1, &one, closed);
        for (uint32_t k : {0u, 2u, 3u})
            expectPoint(s.points[k], 0, 0, 0, 0);
        EXPECT_EQ(s.numCumulative, closed ? 2 : 1);
        at(s, 0.5f);
    }
    for (int32_t closed : {0, 1}) {
        CubicSpline empty(0, nullptr, closed);
        EXPECT_EQ(empty.totalLength, 0.0f);
        Point3 position{1, 1, 1};
        Point3 tangent{1, 1, 1};
        // With no points, both outputs are overwritten with zeros; they start at (1, 1, 1) to show
        // this.
        empty.evaluate(0.5f, position, tangent);
        expectPoint(position, 0, 0, 0, 0);
        expectPoint(tangent, 0, 0, 0, 0);
        std::unique_ptr<Spline> copy(empty.clone());
        EXPECT_EQ(copy->count, 0u);
    }
}

TEST(CubicSpline, SegmentEvaluationAndTangent)
{
    const std::vector<Point3> points = {{0, 0, 0}, {6, 0, 0}, {12, 6, 0}, {18, 0, 6}};
    CubicSpline s(4, points.data(), 0);
    Point3 position;
    Point3 tangent;
    // Segment 1 at u = 0: (P1 + 4 P2 + P3) / 6; tangent (P3 - P1) / 2.
    s.evaluateSegment(1, 0.0f, position, tangent);
    expectPoint(position, 6, 1, 0, 1e-5f);
    expectPoint(tangent, 6, 3, 0, 1e-5f);
    // At u = 1 the weights move one point on: ((6, 0, 0) + 4 (12, 6, 0) + (18, 0, 6)) / 6 = (12,
    // 4, 1).
    s.evaluateSegment(1, 1.0f, position, tangent);
    expectPoint(position, 12, 4, 1, 1e-5f);
}

TEST(CubicSpline, ExactSinglePrecisionResults)
{
    // Lengths, positions and tangents to the last bit, as the single-precision
    // steps in their order give them; a changed sum order, basis term or
    // search comparison shows here.
    const std::vector<Point3> points = {{0.3f, -1.7f, 2.9f}, {4.1f, 0.6f, -0.2f},
                                        {5.3f, 7.7f, 1.1f},  {-2.6f, 3.9f, 0.45f},
                                        {-0.9f, -3.3f, 6.2f}};
    struct Sample {
        float t;
        Point3 position;
        Point3 tangent;
    };
    struct Case {
        int32_t closed;
        float totalLength;
        std::vector<Sample> samples;
    };
    // The same five points are run open and closed. The t values include some close to 0 and 1 to
    // reach the first and last table entries.
    const Case cases[] = {
        {0, 0x1.843e12p+4f,
         {{0.0f, {0x1.333332p-2f, -0x1.b33336p+0f, 0x1.733334p+1f},
           {0x1.e66666p+1f, 0x1.266666p+1f, -0x1.8cccccp+1f}},
          {0.004f, {0x1.78edb4p-2f, -0x1.a8a5bep+0f, 0x1.6c16fcp+1f},
           {0x1.e658b6p+1f, 0x1.267faap+1f, -0x1.8cb5a6p+1f}},
          {0.137f, {0x1.49dfbcp+1f, -0x1.e65f6p-5f, 0x1.22da2ap+0f},
           {0x1.a4e5bep+1f, 0x1.9f53ecp+1f, -0x1.1df314p+1f}},
          {0.5f, {0x1.d8b496p+0f, 0x1.6e5efp+2f, 0x1.ae7fe8p-1f},
           {-0x1.60cf7ap+2f, -0x1.1a8ddep+1f, 0x1.d8ddbcp-3f}},
          {0.8125f, {-0x1.8d4272p+0f, 0x1.040292p-2f, 0x1.b85a9p+1f},
           {0x1.edf878p-2f, -0x1.b1337p+2f, 0x1.3c0c7cp+2f}},
          {0.999f, {-0x1.cf0deep-1f, -0x1.a4035p+1f, 0x1.8bd8cap+2f},
           {0x1.b33114p+0f, -0x1.cccc9cp+2f, 0x1.6fffa4p+2f}}}},
        {1, 0x1.8ee63cp+4f,
         {{0.0f, {0x1.777778p-1f, -0x1.955556p+0f, 0x1.777778p+1f},
           {0x1.4p+1f, 0x1.f33334p+0f, -0x1.999998p+1f}},
          {0.004f, {0x1.93f7bap-1f, -0x1.8a4bf2p+0f, 0x1.6e748ep+1f},
           {0x1.472a8ep+1f, 0x1.f7666ap+0f, -0x1.98e7fp+1f}},
          {0.137f, {0x1.6b9aa2p+1f, 0x1.a90098p-3f, 0x1.f10598p-1f},
           {0x1.851b7ep+1f, 0x1.bb8bd6p+1f, -0x1.01a2bep+1f}},
          {0.5f, {0x1.4208a8p+0f, 0x1.5caddep+2f, 0x1.c02e4cp-1f},
           {-0x1.638074p+2f, -0x1.7f1b6p+1f, 0x1.bea69p-2f}},
          {0.8125f, {-0x1.6eec12p+0f, -0x1.ec3dbp-2f, 0x1.efa0fep+1f},
           {0x1.0d642ep+0f, -0x1.43e5b8p+2f, 0x1.b1a12p+1f}},
          {0.999f, {0x1.705c96p-1f, -0x1.981c06p+0f, 0x1.79bf4ap+1f},
           {0x1.3e274cp+1f, 0x1.f22b98p+0f, -0x1.99b962p+1f}}}},
    };
    for (const Case& c : cases) {
        CubicSpline s(5, points.data(), c.closed);
        EXPECT_EQ(s.totalLength, c.totalLength) << "closed " << c.closed;
        for (const Sample& sample : c.samples) {
            SCOPED_TRACE(testing::Message() << "closed " << c.closed << " t " << sample.t);
            Point3 position;
            Point3 tangent;
            s.evaluate(sample.t, position, tangent);
            expectPoint(position, sample.position.x, sample.position.y, sample.position.z, 0.0f);
            expectPoint(tangent, sample.tangent.x, sample.tangent.y, sample.tangent.z, 0.0f);
        }
    }
}

TEST(CubicSpline, CloneGivesEqualTablesAndPoints)
{
    CubicSpline s(4, square.data(), 1);
    std::unique_ptr<Spline> copy(s.clone());
    // The clone must hold its own copies of the five cumulative lengths and the arc samples of
    // five segment slots, equal to the source's, and must evaluate to the same positions.
    const CubicSpline& c = static_cast<const CubicSpline&>(*copy);
    EXPECT_EQ(c.closed, 1);
    EXPECT_EQ(c.count, 4u);
    EXPECT_EQ(c.totalLength, s.totalLength);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c.cumulativeLengths[i], s.cumulativeLengths[i]);
    for (uint32_t j = 0; j < 5 * CubicSpline::samplesPerSegment; ++j)
        EXPECT_EQ(c.arcSamples[j], s.arcSamples[j]);
    for (float t : {0.0f, 0.3f, 0.77f}) {
        EXPECT_EQ(at(c, t).x, at(s, t).x);
        EXPECT_EQ(at(c, t).y, at(s, t).y);
    }
}

}  // namespace
