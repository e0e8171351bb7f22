#include <maya/MFnIkJoint.h>

#include "Handles.h"
#include "NodeValues.h"

using namespace k7r_standin;

MFnIkJoint::MFnIkJoint() = default;

MFnIkJoint::MFnIkJoint(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFnIkJoint::MFnIkJoint(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnIkJoint::type() const { return MFn::kJoint; }

MStatus MFnIkJoint::getOrientation(MEulerRotation& orientation) const {
    MStatus status;
    Node* node = attachedNode(*this, &status);
    if (node == nullptr) return status;
    double angles[3];
    tripleAt(*node, "jointOrient", "XYZ", angles);
    orientation = MEulerRotation(angles[0], angles[1], angles[2]);
    return status;
}

MStatus MFnIkJoint::getOrientation(MQuaternion& orientation) const {
    MEulerRotation euler;
    MStatus status = getOrientation(euler);
    if (!status) return status;
    orientation = euler.x == 0.0 && euler.y == 0.0 && euler.z == 0.0 ? MQuaternion()
                                                                      : euler.asQuaternion();
    return status;
}
