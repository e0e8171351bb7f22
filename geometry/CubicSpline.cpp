#include "geometry/CubicSpline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

namespace k7r {

namespace {

Point3 scaled(const Point3& p, float f)
{
    return Point3{p.x * f, p.y * f, p.z * f};
}

// 2 * a - b: the point reflected through a.
Point3 reflected(const Point3& a, const Point3& b)
{
    return Point3{2.0f * a.x - b.x, 2.0f * a.y - b.y, 2.0f * a.z - b.z};
}

// The last position below `count` whose value is not above s (0 when there
// is none) in an ascending table, by halving the range.
uint32_t lastNotAbove(const float* values, uint32_t count, float s)
{
    uint32_t a = 0;
    uint32_t b = count;
    while (b - a > 1) {
        const uint32_t mid = (a + b) / 2;
        if (values[mid] > s)
            b = mid;
        else
            a = mid;
    }
    return a;
}

// w0 * p0 + w1 * p1 + w2 * p2 + w3 * p3, in that order.
Point3 blend(const Point3* p, const float* w)
{
    const Point3 a = scaled(p[0], w[0]);
    const Point3 b = scaled(p[1], w[1]);
    const Point3 c = scaled(p[2], w[2]);
    const Point3 d = scaled(p[3], w[3]);
    return Point3{((a.x + b.x) + c.x) + d.x, ((a.y + b.y) + c.y) + d.y,
                  ((a.z + b.z) + c.z) + d.z};
}

// Brings t into the range the lookup understands. Not-a-number and infinite
// values become 0; huge values are reduced first so the wrap loops end.
float wrapParameter(float t, bool closed)
{
    if (!std::isfinite(t))
        return 0.0f;
    if (closed) {
        if (std::fabs(t) >= 8388608.0f)
            t = std::fmod(t, 1.0f);
        while (t > 1.0f)
            t -= 1.0f;
        while (t < 0.0f)
            t += 1.0f;
        return t;
    }
    return std::min(std::max(t, 0.0f), 1.0f);
}

}  // namespace

CubicSpline::CubicSpline(uint32_t controlPointCount, const Point3* controlPoints, int32_t isClosed)
{
    closed = isClosed;
    count = controlPointCount;
    leadingPad = 1;
    trailingPad = 2;
    points = new Point3[static_cast<size_t>(leadingPad) + count + trailingPad]();
    std::copy(controlPoints, controlPoints + count, points + leadingPad);
    rebuild();
}

CubicSpline::~CubicSpline()
{
    delete[] arcSamples;
}

Spline* CubicSpline::clone() const
{
    return new CubicSpline(count, points + leadingPad, closed);
}

void CubicSpline::fillPadPoints()
{
    const uint32_t n = count;
    const Point3 zero{0.0f, 0.0f, 0.0f};
    if (n < 2) {
        points[0] = points[n + 1] = points[n + 2] = zero;
    } else if (closed) {
        points[0] = points[n];
        points[n + 1] = points[1];
        points[n + 2] = points[2];
    } else {
        points[0] = reflected(points[1], points[2]);
        points[n + 1] = reflected(points[n], points[n - 1]);
        points[n + 2] = zero;
    }
}

void CubicSpline::rebuild()
{
    const uint32_t n = count;
    fillPadPoints();
    // The new tables are allocated before the old ones are given up, so a
    // failed allocation leaves the spline as it was (and freed once).
    std::unique_ptr<float[]> lengths(new float[static_cast<size_t>(n) + 1]());
    std::unique_ptr<float[]> samples(
        new float[samplesPerSegment * (static_cast<size_t>(n) + 1)]());
    delete[] cumulativeLengths;
    delete[] arcSamples;
    cumulativeLengths = lengths.release();
    arcSamples = samples.release();
    cumulativeLengths[0] = 0.0f;
    if (n == 0) {
        // No control points: no segment, length 0.
        totalLength = 0.0f;
        numCumulative = closed ? 1 : 0;
        return;
    }
    for (uint32_t i = 1; i < n; ++i)
        cumulativeLengths[i] = computeSegmentLength(i - 1) + cumulativeLengths[i - 1];
    if (closed) {
        cumulativeLengths[n] = computeSegmentLength(n - 1) + cumulativeLengths[n - 1];
        totalLength = cumulativeLengths[n];
        numCumulative = static_cast<int32_t>(n) + 1;
    } else {
        totalLength = cumulativeLengths[n - 1];
        numCumulative = static_cast<int32_t>(n);
        std::fill_n(arcSamples + samplesPerSegment * static_cast<size_t>(n - 1), samplesPerSegment,
                    0.0f);
    }
}

float CubicSpline::computeSegmentLength(uint32_t segment)
{
    float* row = arcSamples + samplesPerSegment * static_cast<size_t>(segment);
    Point3 previous;
    Point3 tangent;
    evaluateSegment(segment, 0.0f, previous, tangent);
    row[0] = 0.0f;
    float sum = 0.0f;
    for (uint32_t j = 1; j < samplesPerSegment; ++j) {
        Point3 position;
        evaluateSegment(segment, static_cast<float>(j) * 0.03125f, position, tangent);
        const float dx = position.x - previous.x;
        const float dy = position.y - previous.y;
        const float dz = position.z - previous.z;
        sum += std::sqrt((dx * dx + dy * dy) + dz * dz);
        row[j] = sum;
        previous = position;
    }
    return sum;
}

void CubicSpline::evaluateSegment(uint32_t segment, float u, Point3& position,
                                  Point3& tangent) const
{
    const float sixth = 1.0f / 6.0f;
    const float twoThirds = 2.0f / 3.0f;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float basis[4] = {
        ((sixth - u / 2.0f) + u2 / 2.0f) - u3 / 6.0f,
        (twoThirds - u2) + u3 / 2.0f,
        ((sixth + u / 2.0f) + u2 / 2.0f) - u3 / 2.0f,
        u3 / 6.0f,
    };
    const float derivative[4] = {
        (-0.5f + u) - u2 / 2.0f,
        -2.0f * u + (3.0f * u2) / 2.0f,
        (0.5f + u) - (3.0f * u2) / 2.0f,
        u2 / 2.0f,
    };
    const Point3* p = points + segment;
    position = blend(p, basis);
    tangent = blend(p, derivative);
}

// The parameter u within a segment at arc length s from its start.
float CubicSpline::segmentParameter(uint32_t segment, float s) const
{
    const float* row = arcSamples + samplesPerSegment * static_cast<size_t>(segment);
    const uint32_t a = lastNotAbove(row, samplesPerSegment, s);
    const uint32_t b = a + 1;
    if (b == samplesPerSegment)
        return 1.0f;
    const float span = row[b] - row[a];
    const float f = span > 0.0f ? (s - row[a]) / span : 0.0f;
    return (static_cast<float>(a) + f) * 0.03125f;
}

void CubicSpline::evaluate(float t, Point3& position, Point3& tangent) const
{
    if (count == 0) {
        position = tangent = Point3{0.0f, 0.0f, 0.0f};
        return;
    }
    float s = wrapParameter(t, closed != 0) * totalLength;
    const int32_t lo = static_cast<int32_t>(
        lastNotAbove(cumulativeLengths, static_cast<uint32_t>(numCumulative), s));
    s -= cumulativeLengths[lo];
    if (lo < numCumulative - 1) {
        evaluateSegment(static_cast<uint32_t>(lo), segmentParameter(static_cast<uint32_t>(lo), s),
                        position, tangent);
        return;
    }
    // At (or beyond) the total length: an open curve ends at the last segment's
    // start, a closed one where it began.
    evaluateSegment(closed ? 0u : static_cast<uint32_t>(lo), 0.0f, position, tangent);
}

} // namespace k7r
