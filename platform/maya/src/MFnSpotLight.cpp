#include <maya/MFnSpotLight.h>

#include "Handles.h"

using namespace k7r_standin;

MFnSpotLight::MFnSpotLight() = default;

MFnSpotLight::MFnSpotLight(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnSpotLight::MFnSpotLight(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnSpotLight::type() const { return MFn::kSpotLight; }

double MFnSpotLight::coneAngle(MStatus* status) const {
    return attachedNumber(*this, "coneAngle", status);
}

double MFnSpotLight::penumbraAngle(MStatus* status) const {
    return attachedNumber(*this, "penumbraAngle", status);
}

double MFnSpotLight::dropOff(MStatus* status) const {
    return attachedNumber(*this, "dropoff", status);
}
