// Host API: a transformation held as its components: translation, rotation
// (Euler angles with their order) and scale. Getters return the components
// exactly as they were set; only a transformation built from a matrix is
// decomposed (no shear: translation from the last row, scale from the row
// lengths, rotation from the normalised rows).
#pragma once

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>
#include <maya/MSpace.h>
#include <maya/MStatus.h>
#include <maya/MVector.h>

class MTransformationMatrix {
public:
    enum RotationOrder {
        kInvalid = 0,
        kXYZ,
        kYZX,
        kZXY,
        kXZY,
        kYXZ,
        kZYX,
        kLast,
    };

    // The identity: no translation, no rotation (XYZ), unit scale.
    MTransformationMatrix() = default;
    MTransformationMatrix(const MMatrix& matrix);

    static const MTransformationMatrix identity;

    // The composed matrix: scale, then rotation, then translation (rows).
    MMatrix asMatrix() const;

    // The components. The space names where the question is asked; a
    // transformation on its own has one space, so every space gives the same
    // answer except kInvalid, which fails.
    MVector translation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setTranslation(const MVector& translation, MSpace::Space space);

    MStatus getRotation(double angles[3], RotationOrder& order) const;
    MStatus setRotation(const double angles[3], RotationOrder order);
    MQuaternion rotation() const;
    MEulerRotation eulerRotation() const;
    RotationOrder rotationOrder(MStatus* status = nullptr) const;
    // Replaces the rotation; the Euler angles keep the present order.
    MTransformationMatrix& rotateTo(const MQuaternion& rotation);
    MTransformationMatrix& rotateTo(const MEulerRotation& rotation);

    MStatus getScale(double scale[3], MSpace::Space space) const;
    MStatus setScale(const double scale[3], MSpace::Space space);

    bool operator==(const MTransformationMatrix& other) const;
    bool operator!=(const MTransformationMatrix& other) const { return !(*this == other); }
    bool isEquivalent(const MTransformationMatrix& other, double tolerance = 1.0e-10) const;

private:
    MVector translation_;
    MEulerRotation rotation_;
    double scale_[3] = {1.0, 1.0, 1.0};
};
