// The point type of the geometry library.
#pragma once

// A point or direction of three single-precision coordinates.
struct Point3 {
    float x;
    float y;
    float z;
};
