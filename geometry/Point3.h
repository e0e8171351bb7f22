// The point type of the geometry library.
#pragma once

namespace k7r {

// A point or direction of three single-precision coordinates.
struct Point3 {
    float x;
    float y;
    float z;
};

} // namespace k7r
