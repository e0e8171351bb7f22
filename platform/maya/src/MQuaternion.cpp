// Quaternion rotations in the host's row-point convention: a * b applies a,
// then b. That is the Hamilton product b (x) a, whose matrix for column
// points is Rb Ra, the transpose of Ra^T Rb^T (the row matrices in turn).
#include <maya/MQuaternion.h>

#include <cmath>

const MQuaternion MQuaternion::identity;

MQuaternion::MQuaternion(double angle, const MVector& axis) {
    const MVector unit = axis.normal();
    if (unit.length() == 0.0) {
        return;  // no axis: the identity
    }
    const double s = std::sin(angle / 2.0);
    x = unit.x * s;
    y = unit.y * s;
    z = unit.z * s;
    w = std::cos(angle / 2.0);
}

MQuaternion MQuaternion::operator*(const MQuaternion& b) const {
    const MQuaternion& a = *this;
    // Hamilton product b (x) a.
    return {b.w * a.x + a.w * b.x + (b.y * a.z - b.z * a.y),
            b.w * a.y + a.w * b.y + (b.z * a.x - b.x * a.z),
            b.w * a.z + a.w * b.z + (b.x * a.y - b.y * a.x),
            b.w * a.w - (b.x * a.x + b.y * a.y + b.z * a.z)};
}

MQuaternion& MQuaternion::operator*=(const MQuaternion& other) {
    *this = *this * other;
    return *this;
}

bool MQuaternion::operator==(const MQuaternion& other) const {
    return x == other.x && y == other.y && z == other.z && w == other.w;
}

bool MQuaternion::isEquivalent(const MQuaternion& other, double tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance &&
           std::fabs(z - other.z) <= tolerance && std::fabs(w - other.w) <= tolerance;
}

double& MQuaternion::operator[](unsigned int index) {
    return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
}

double MQuaternion::operator[](unsigned int index) const {
    return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
}

MQuaternion MQuaternion::inverse() const {
    const double norm2 = x * x + y * y + z * z + w * w;
    if (norm2 == 0.0) {
        return *this;
    }
    return {-x / norm2, -y / norm2, -z / norm2, w / norm2};
}

MQuaternion MQuaternion::normal() const {
    const double norm = std::sqrt(x * x + y * y + z * z + w * w);
    if (norm == 0.0) {
        return MQuaternion();  // no rotation can be read from it
    }
    return {x / norm, y / norm, z / norm, w / norm};
}

MQuaternion& MQuaternion::normalizeIt() {
    *this = normal();
    return *this;
}

MMatrix MQuaternion::asMatrix() const {
    const MQuaternion q = normal();
    const double xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const double xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const double wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    MMatrix m;
    m[0][0] = 1.0 - 2.0 * (yy + zz);
    m[0][1] = 2.0 * (xy + wz);
    m[0][2] = 2.0 * (xz - wy);
    m[1][0] = 2.0 * (xy - wz);
    m[1][1] = 1.0 - 2.0 * (xx + zz);
    m[1][2] = 2.0 * (yz + wx);
    m[2][0] = 2.0 * (xz + wy);
    m[2][1] = 2.0 * (yz - wx);
    m[2][2] = 1.0 - 2.0 * (xx + yy);
    return m;
}

MEulerRotation MQuaternion::asEulerRotation() const {
    return MEulerRotation::decompose(asMatrix(), MEulerRotation::kXYZ);
}

bool MQuaternion::getAxisAngle(MVector& axis, double& angle) const {
    const MQuaternion q = normal();
    const double w1 = q.w > 1.0 ? 1.0 : q.w < -1.0 ? -1.0 : q.w;
    angle = 2.0 * std::acos(w1);
    const MVector v(q.x, q.y, q.z);
    axis = v.length() == 0.0 ? MVector::xAxis : v.normal();
    return true;
}
