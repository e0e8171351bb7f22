// The comparison welding sorts corners by and joins them with: equal within
// a tolerance, field by field.
#pragma once

#include <cstdint>

#include "geometry/BuilderVertex.h"

namespace k7r {

// -1, 0 or +1: whether a sorts before, with or after b for welding.
// Components within 1e-4 of each other (or not a number) count as equal, so
// the comparison is not transitive. a and b must be elements of one vertex
// list: tangents pointing apart are ordered by list position.
int32_t compareVertices(const BuilderVertex& a, const BuilderVertex& b);

// Whether two tangent directions (x, y, z) have a negative dot product, the
// one way in which directions keep two vertices apart.
inline bool directionsPointApart(const float* a, const float* b)
{
    const float d = (a[1] * b[1] + a[0] * b[0]) + a[2] * b[2];
    return d < 0.0f;
}

// directionsPointApart of the tangents of a and b.
inline bool tangentsPointApart(const BuilderVertex& a, const BuilderVertex& b)
{
    return directionsPointApart(a.tangent, b.tangent);
}

// -1 when x lies below y by more than 1e-4, +1 above, else 0 (also when
// either is not a number). The bounds are taken from y in single precision.
inline int32_t compareWithTolerance(float x, float y)
{
    const float tolerance = 1e-4f;
    const float lower = y - tolerance;
    const float upper = y + tolerance;
    if (x < lower)
        return -1;
    if (x > upper)
        return 1;
    return 0;
}

// count components of a and b taken in turn: the order of the first pair
// that differs beyond the tolerance, else 0. Inline, as the welding sort
// decides most comparisons with it.
inline int32_t compareWithinTolerance(const float* a, const float* b, int count)
{
    for (int i = 0; i < count; ++i) {
        const int32_t order = compareWithTolerance(a[i], b[i]);
        if (order != 0)
            return order;
    }
    return 0;
}

} // namespace k7r
