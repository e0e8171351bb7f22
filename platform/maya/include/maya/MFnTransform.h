// Host API: the function set of transforms (joints, IK handles and effectors
// and emitters included): local translation, rotation, scale, rotate
// orientation and limits. Values come back exactly as stored.
#pragma once

#include <maya/MEulerRotation.h>
#include <maya/MFnDagNode.h>
#include <maya/MQuaternion.h>
#include <maya/MSpace.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MVector.h>

class MFnTransform : public MFnDagNode {
public:
    enum LimitType {
        kScaleMinX = 0,
        kScaleMaxX,
        kScaleMinY,
        kScaleMaxY,
        kScaleMinZ,
        kScaleMaxZ,
        kShearMinXY,
        kShearMaxXY,
        kShearMinXZ,
        kShearMaxXZ,
        kShearMinYZ,
        kShearMaxYZ,
        kRotateMinX,
        kRotateMaxX,
        kRotateMinY,
        kRotateMaxY,
        kRotateMinZ,
        kRotateMaxZ,
        kTranslateMinX,
        kTranslateMaxX,
        kTranslateMinY,
        kTranslateMaxY,
        kTranslateMinZ,
        kTranslateMaxZ
    };

    MFnTransform();
    explicit MFnTransform(const MObject& object, MStatus* status = nullptr);
    explicit MFnTransform(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    // Translation in internal length units (kTransform: the local one).
    MVector translation(MSpace::Space space, MStatus* status = nullptr) const;
    // The rotate attributes in radians and the transform's rotation order.
    MStatus getRotation(double rotation[3], MTransformationMatrix::RotationOrder& order) const;
    MStatus getRotation(MEulerRotation& rotation) const;
    MStatus getRotation(MQuaternion& rotation, MSpace::Space space = MSpace::kTransform) const;
    MStatus getScale(double scale[3]) const;
    MTransformationMatrix::RotationOrder rotationOrder(MStatus* status = nullptr) const;
    // The rotate axis (Euler XYZ) as a quaternion: exactly the identity when
    // it is zero.
    MQuaternion rotateOrientation(MSpace::Space space, MStatus* status = nullptr) const;
    MTransformationMatrix transformation(MStatus* status = nullptr) const;

    // Limits: rotation limits in radians, translation limits in internal
    // units. Shear limits are not modelled (failure).
    bool isLimited(LimitType type, MStatus* status = nullptr) const;
    double limitValue(LimitType type, MStatus* status = nullptr) const;
};
