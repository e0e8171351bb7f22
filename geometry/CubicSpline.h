// The curve a NURBS curve's record in the shapes file is built from: a
// uniform cubic B-spline over the control vertices, with arc-length lookup.
#pragma once

#include <cstdint>

#include "geometry/Spline.h"

namespace k7r {

// A uniform cubic B-spline, open or closed. Segment k runs over the padded
// points P[k] to P[k+3]; every segment is measured in 32 parameter steps.
class CubicSpline : public Spline {
public:
    // closed is 1 or 0. A spline of no control points is empty: its length
    // is 0 and it evaluates to zeros.
    CubicSpline(uint32_t controlPointCount, const Point3* controlPoints, int32_t isClosed);
    ~CubicSpline() override;

    void rebuild() override;
    void evaluate(float t, Point3& position, Point3& tangent) const override;
    Spline* clone() const override;

    // Arc length of one segment; fills its row of arcSamples.
    float computeSegmentLength(uint32_t segment);
    // Position and derivative with respect to u at parameter u of a segment.
    void evaluateSegment(uint32_t segment, float u, Point3& position, Point3& tangent) const;

    static constexpr uint32_t samplesPerSegment = 33;
    // Row k: arc length from the start of segment k to u = j / 32, j = 0..32.
    float* arcSamples = nullptr;

private:
    void fillPadPoints();
    float segmentParameter(uint32_t segment, float s) const;
};

} // namespace k7r
