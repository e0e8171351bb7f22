// Host API: a rotation as three angles in radians about the x, y and z axes,
// applied in the given order: kXYZ turns about x first, then y, then z
// (about the fixed axes), which is the matrix Rx * Ry * Rz for row points.
#pragma once

#include <maya/MMatrix.h>
#include <maya/MVector.h>

class MQuaternion;

class MEulerRotation {
public:
    enum RotationOrder {
        kXYZ = 0,
        kYZX,
        kZXY,
        kXZY,
        kYXZ,
        kZYX,
    };

    MEulerRotation() = default;
    MEulerRotation(double xx, double yy, double zz, RotationOrder ord = kXYZ)
        : x(xx), y(yy), z(zz), order(ord) {}
    explicit MEulerRotation(const MVector& angles, RotationOrder ord = kXYZ)
        : x(angles.x), y(angles.y), z(angles.z), order(ord) {}

    static const MEulerRotation identity;

    MEulerRotation& setValue(double xx, double yy, double zz, RotationOrder ord = kXYZ);

    MQuaternion asQuaternion() const;
    MMatrix asMatrix() const;
    MVector asVector() const { return {x, y, z}; }

    // The same rotation expressed in another order.
    MEulerRotation reorder(RotationOrder ord) const;

    // The angles, in `order`, of the rotation part of `matrix` (rows of unit
    // length, no shear). In gimbal lock the third angle is 0. The middle
    // angle lies in [-pi/2, pi/2], the others in [-pi, pi].
    static MEulerRotation decompose(const MMatrix& matrix, RotationOrder order);

    // Exact equality of the angles and the order.
    bool operator==(const MEulerRotation& other) const;
    bool operator!=(const MEulerRotation& other) const { return !(*this == other); }
    // Equal angles within the tolerance, in the same order.
    bool isEquivalent(const MEulerRotation& other, double tolerance = 1.0e-10) const;

    double& operator[](unsigned int index);
    double operator[](unsigned int index) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    RotationOrder order = kXYZ;
};

// asQuaternion's result type; included last because it includes this header.
#include <maya/MQuaternion.h>
