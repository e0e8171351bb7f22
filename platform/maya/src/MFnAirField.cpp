#include <maya/MFnAirField.h>

#include "AttachedValues.h"

using namespace k7r_standin;

MFnAirField::MFnAirField() = default;

MFnAirField::MFnAirField(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnAirField::MFnAirField(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnAirField::type() const { return MFn::kAirField; }

MVector MFnAirField::direction(MStatus* status) const { return attachedVector(*this, "direction", status); }

double MFnAirField::speed(MStatus* status) const { return attachedNumber(*this, "speed", status); }
