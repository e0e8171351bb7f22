#include "geometry/Spline.h"

Spline::~Spline()
{
    delete[] cumulativeLengths;
    delete[] points;
}
