// The base of the curve classes: control points between pad points, and
// lookup by normalised arc length.
#pragma once

#include <cstdint>

#include "geometry/Point3.h"

namespace k7r {

// A curve over control points kept with pad points before and after them,
// plus an arc-length table for lookups by normalised arc length.
class Spline {
public:
    Spline() = default;
    Spline(const Spline&) = delete;
    Spline& operator=(const Spline&) = delete;

    // Fills the pad points and recomputes the arc-length tables.
    virtual void rebuild() = 0;
    virtual ~Spline();
    // Position and tangent at normalised arc length t (0 start, 1 end).
    virtual void evaluate(float t, Point3& position, Point3& tangent) const = 0;
    // A new spline over the same control points; the caller owns it.
    virtual Spline* clone() const = 0;

    // The control points, after the leading pad points.
    const Point3* controlPoints() const { return points + leadingPad; }

    int32_t closed = 0;
    float* cumulativeLengths = nullptr;  // arc length to the start of each segment
    Point3* points = nullptr;            // leadingPad + count + trailingPad points
    uint32_t leadingPad = 1;
    uint32_t trailingPad = 2;
    uint32_t count = 0;
    float totalLength = 0.0f;
    int32_t numCumulative = 0;
};

} // namespace k7r
