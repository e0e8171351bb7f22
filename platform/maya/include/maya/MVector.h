// Host API: a three-component double-precision vector (a direction or an
// offset). Vectors are rows: a vector times a matrix transforms it.
#pragma once

class MMatrix;
class MPoint;

class MVector {
public:
    MVector() = default;
    MVector(double xx, double yy, double zz = 0.0) : x(xx), y(yy), z(zz) {}
    // The point's x, y, z (its w is ignored).
    explicit MVector(const MPoint& point);
    explicit MVector(const double components[3])
        : x(components[0]), y(components[1]), z(components[2]) {}

    static const MVector zero;
    static const MVector xAxis;
    static const MVector yAxis;
    static const MVector zAxis;

    MVector operator+(const MVector& other) const { return {x + other.x, y + other.y, z + other.z}; }
    MVector operator-(const MVector& other) const { return {x - other.x, y - other.y, z - other.z}; }
    MVector operator-() const { return {-x, -y, -z}; }
    MVector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    MVector operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    MVector& operator+=(const MVector& other);
    MVector& operator-=(const MVector& other);
    MVector& operator*=(double factor);
    // Dot product.
    double operator*(const MVector& other) const { return x * other.x + y * other.y + z * other.z; }
    // Cross product.
    MVector operator^(const MVector& other) const;
    // The row vector times the matrix's upper 3x3 part (no translation).
    MVector operator*(const MMatrix& matrix) const;

    bool operator==(const MVector& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const MVector& other) const { return !(*this == other); }
    bool isEquivalent(const MVector& other, double tolerance = 1.0e-10) const;

    double& operator[](unsigned int index);
    double operator[](unsigned int index) const;

    double length() const;
    // The vector of length 1 in the same direction; the zero vector stays zero.
    MVector normal() const;
    void normalize();

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline MVector operator*(double factor, const MVector& vector) { return vector * factor; }
