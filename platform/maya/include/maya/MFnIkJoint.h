// Host API: the function set of joints.
#pragma once

#include <maya/MFnTransform.h>

class MFnIkJoint : public MFnTransform {
public:
    MFnIkJoint();
    explicit MFnIkJoint(const MObject& object, MStatus* status = nullptr);
    explicit MFnIkJoint(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    // The joint orientation (jointOrient, Euler XYZ): exactly the identity
    // when it is zero.
    MStatus getOrientation(MQuaternion& orientation) const;
    MStatus getOrientation(MEulerRotation& orientation) const;
};
