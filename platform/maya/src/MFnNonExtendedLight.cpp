#include <maya/MFnNonExtendedLight.h>

#include "Handles.h"

using namespace k7r_standin;

MFnNonExtendedLight::MFnNonExtendedLight() = default;

MFnNonExtendedLight::MFnNonExtendedLight(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnNonExtendedLight::MFnNonExtendedLight(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnNonExtendedLight::type() const { return MFn::kNonExtendedLight; }

bool MFnNonExtendedLight::useDepthMapShadows(MStatus* status) const {
    return attachedNumber(*this, "useDepthMapShadows", status) != 0.0;
}

short MFnNonExtendedLight::depthMapResolution(MStatus* status) const {
    return static_cast<short>(attachedNumber(*this, "dmapResolution", status));
}

float MFnNonExtendedLight::depthMapBias(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "dmapBias", status));
}
