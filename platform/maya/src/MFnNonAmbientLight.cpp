#include <maya/MFnNonAmbientLight.h>

#include "Handles.h"

using namespace k7r_standin;

MFnNonAmbientLight::MFnNonAmbientLight() = default;

MFnNonAmbientLight::MFnNonAmbientLight(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnNonAmbientLight::MFnNonAmbientLight(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnNonAmbientLight::type() const { return MFn::kNonAmbientLight; }

short MFnNonAmbientLight::decayRate(MStatus* status) const {
    return static_cast<short>(attachedNumber(*this, "decayRate", status));
}
