// Host API: a rotation as a unit quaternion (x, y, z: the vector part,
// w: the scalar part).
//
// Conventions (the host's): points are rows, and the product a * b is the
// rotation that applies a first and then b, so that
//   (a * b).asMatrix() == a.asMatrix() * b.asMatrix().
// A positive angle turns counter-clockwise looking down the axis towards the
// origin (a quarter turn about z takes the x axis to the y axis).
#pragma once

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>
#include <maya/MVector.h>

class MQuaternion {
public:
    // The identity, exactly (0, 0, 0, 1).
    MQuaternion() = default;
    MQuaternion(double xx, double yy, double zz, double ww) : x(xx), y(yy), z(zz), w(ww) {}
    // The rotation by `angle` radians about `axis` (normalised here).
    MQuaternion(double angle, const MVector& axis);

    static const MQuaternion identity;

    // a * b: a first, then b.
    MQuaternion operator*(const MQuaternion& other) const;
    MQuaternion& operator*=(const MQuaternion& other);
    // Negates every component (the same rotation).
    MQuaternion operator-() const { return {-x, -y, -z, -w}; }

    // Exact component equality.
    bool operator==(const MQuaternion& other) const;
    bool operator!=(const MQuaternion& other) const { return !(*this == other); }
    // Equal components within the tolerance.
    bool isEquivalent(const MQuaternion& other, double tolerance = 1.0e-10) const;

    double& operator[](unsigned int index);
    double operator[](unsigned int index) const;

    MQuaternion conjugate() const { return {-x, -y, -z, w}; }
    MQuaternion inverse() const;
    MQuaternion normal() const;
    MQuaternion& normalizeIt();

    // The rotation matrix (rows; no translation). The quaternion is
    // normalised first.
    MMatrix asMatrix() const;
    // The XYZ Euler angles of the rotation.
    MEulerRotation asEulerRotation() const;
    // Angle in radians (0 to 2 pi) and unit axis; the x axis for no rotation.
    bool getAxisAngle(MVector& axis, double& angle) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};
