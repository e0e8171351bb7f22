/*
 * Applies the row-vector matrix to a bounding sphere's center and radius: points get the full
 * transform, radii only the upper-left 3x3 part.
 */
#include "geometry/Matrix44.h"

#include <cmath>

namespace k7r {

Point3 Matrix44::transformPoint(const Point3& p) const
{
    Point3 r;
    // Each coordinate is the point times one column, plus that column's translation from row 3.
    r.x = p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0];
    r.y = p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1];
    r.z = p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2];
    return r;
}

float Matrix44::transformRadius(float radius, float& out) const
{
    float largest = 0.0f;
    for (int row = 0; row < 3; ++row) {
        const float x = radius * m[row][0];
        const float y = radius * m[row][1];
        const float z = radius * m[row][2];
        const float squared = (x * x + y * y) + z * z;
        // Row 0 seeds the maximum. For example, a uniform scale of 2 with radius 1 gives 4 in
        // every row, so out is 2.
        if (row == 0 || squared > largest)
            largest = squared;
    }
    out = std::sqrt(largest);
    return out;
}

} // namespace k7r
