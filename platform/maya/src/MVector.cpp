#include <maya/MVector.h>

#include <maya/MMatrix.h>
#include <maya/MPoint.h>

#include <cmath>

const MVector MVector::zero(0.0, 0.0, 0.0);
const MVector MVector::xAxis(1.0, 0.0, 0.0);
const MVector MVector::yAxis(0.0, 1.0, 0.0);
const MVector MVector::zAxis(0.0, 0.0, 1.0);

MVector::MVector(const MPoint& point) : x(point.x), y(point.y), z(point.z) {}

MVector& MVector::operator+=(const MVector& other) {
    *this = *this + other;
    return *this;
}

MVector& MVector::operator-=(const MVector& other) {
    *this = *this - other;
    return *this;
}

MVector& MVector::operator*=(double factor) {
    *this = *this * factor;
    return *this;
}

MVector MVector::operator^(const MVector& other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
}

MVector MVector::operator*(const MMatrix& m) const {
    return {x * m[0][0] + y * m[1][0] + z * m[2][0],
            x * m[0][1] + y * m[1][1] + z * m[2][1],
            x * m[0][2] + y * m[1][2] + z * m[2][2]};
}

bool MVector::isEquivalent(const MVector& other, double tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance &&
           std::fabs(z - other.z) <= tolerance;
}

double& MVector::operator[](unsigned int index) { return index == 0 ? x : index == 1 ? y : z; }

double MVector::operator[](unsigned int index) const { return index == 0 ? x : index == 1 ? y : z; }

double MVector::length() const { return std::sqrt(x * x + y * y + z * z); }

MVector MVector::normal() const {
    const double size = length();
    return size == 0.0 ? *this : *this / size;
}

void MVector::normalize() { *this = normal(); }
