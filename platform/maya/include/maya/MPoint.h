// Host API: a point in homogeneous double-precision coordinates (w is 1 for
// an ordinary point). Points are rows: a point times a matrix transforms it.
#pragma once

#include <maya/MVector.h>

class MMatrix;

class MPoint {
public:
    MPoint() = default;
    MPoint(double xx, double yy, double zz = 0.0, double ww = 1.0) : x(xx), y(yy), z(zz), w(ww) {}
    // The vector's components as a point with w = 1.
    MPoint(const MVector& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    static const MPoint origin;

    MPoint operator+(const MVector& offset) const;
    MPoint operator-(const MVector& offset) const;
    MVector operator-(const MPoint& other) const;
    MPoint& operator+=(const MVector& offset);
    // Transforms the point (as a row, translation included).
    MPoint operator*(const MMatrix& matrix) const;

    bool operator==(const MPoint& other) const;
    bool operator!=(const MPoint& other) const { return !(*this == other); }
    bool isEquivalent(const MPoint& other, double tolerance = 1.0e-10) const;

    double& operator[](unsigned int index);
    double operator[](unsigned int index) const;

    // Distance between the two points in Cartesian space.
    double distanceTo(const MPoint& other) const;
    // Divides x, y, z by w (when w is not 0) and sets w to 1.
    MPoint& cartesianize();

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};
