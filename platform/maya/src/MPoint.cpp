#include <maya/MPoint.h>

#include <maya/MMatrix.h>

#include <cmath>

const MPoint MPoint::origin(0.0, 0.0, 0.0, 1.0);

MPoint MPoint::operator+(const MVector& offset) const {
    return {x + offset.x, y + offset.y, z + offset.z, w};
}

MPoint MPoint::operator-(const MVector& offset) const {
    return {x - offset.x, y - offset.y, z - offset.z, w};
}

MVector MPoint::operator-(const MPoint& other) const {
    return {x - other.x, y - other.y, z - other.z};
}

MPoint& MPoint::operator+=(const MVector& offset) {
    *this = *this + offset;
    return *this;
}

MPoint MPoint::operator*(const MMatrix& m) const {
    MPoint result;
    for (unsigned int column = 0; column < 4; ++column) {
        result[column] = x * m[0][column] + y * m[1][column] + z * m[2][column] + w * m[3][column];
    }
    return result;
}

bool MPoint::operator==(const MPoint& other) const {
    return x == other.x && y == other.y && z == other.z && w == other.w;
}

bool MPoint::isEquivalent(const MPoint& other, double tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance &&
           std::fabs(z - other.z) <= tolerance && std::fabs(w - other.w) <= tolerance;
}

double& MPoint::operator[](unsigned int index) {
    return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
}

double MPoint::operator[](unsigned int index) const {
    return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
}

double MPoint::distanceTo(const MPoint& other) const {
    MPoint a(*this);
    MPoint b(other);
    return (a.cartesianize() - b.cartesianize()).length();
}

MPoint& MPoint::cartesianize() {
    if (w != 0.0 && w != 1.0) {
        x /= w;
        y /= w;
        z /= w;
        w = 1.0;
    }
    return *this;
}
