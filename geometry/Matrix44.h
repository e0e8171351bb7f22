// The 4x4 matrix that places a bounding volume when it is merged or
// transformed.
#pragma once

#include "geometry/Point3.h"

namespace k7r {

// Sixteen floats, four rows of four columns. Points are row vectors with the
// translation in the fourth row; the fourth column is never read.
struct Matrix44 {
    float m[4][4];

    // The point multiplied by the matrix, translation included.
    Point3 transformPoint(const Point3& p) const;

    // The length of the longest image of (radius, 0, 0), (0, radius, 0) and
    // (0, 0, radius) under the upper-left 3x3 part; also written to out.
    float transformRadius(float radius, float& out) const;
};

} // namespace k7r
