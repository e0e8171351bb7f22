#include <maya/MFnField.h>

#include "Handles.h"

using namespace k7r_standin;

MFnField::MFnField() = default;

MFnField::MFnField(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnField::MFnField(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnField::type() const { return MFn::kField; }

double MFnField::magnitude(MStatus* status) const { return attachedNumber(*this, "magnitude", status); }
