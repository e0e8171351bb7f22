#include <maya/MFnGravityField.h>

#include "AttachedValues.h"

using namespace k7r_standin;

MFnGravityField::MFnGravityField() = default;

MFnGravityField::MFnGravityField(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFnGravityField::MFnGravityField(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnGravityField::type() const { return MFn::kGravityField; }

MVector MFnGravityField::direction(MStatus* status) const {
    return attachedVector(*this, "direction", status);
}
