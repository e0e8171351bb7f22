/*
 * Destroying a spline frees its arc-length table and padded point array.
 */
#include "geometry/Spline.h"

namespace k7r {

Spline::~Spline()
{
    delete[] cumulativeLengths;
    delete[] points;
}

} // namespace k7r
