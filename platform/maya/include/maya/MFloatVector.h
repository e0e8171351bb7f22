// Host API: a three-component single-precision vector (normals and other
// directions the host stores in floats).
#pragma once

#include <maya/MVector.h>

class MFloatVector {
public:
    MFloatVector() = default;
    MFloatVector(float xx, float yy, float zz = 0.0f) : x(xx), y(yy), z(zz) {}
    // Each component rounded to single precision.
    explicit MFloatVector(const MVector& vector)
        : x(static_cast<float>(vector.x)), y(static_cast<float>(vector.y)), z(static_cast<float>(vector.z)) {}

    float& operator[](unsigned int index) { return index == 0 ? x : index == 1 ? y : z; }
    float operator[](unsigned int index) const { return index == 0 ? x : index == 1 ? y : z; }

    bool operator==(const MFloatVector& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const MFloatVector& other) const { return !(*this == other); }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
