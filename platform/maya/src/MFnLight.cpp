#include <maya/MFnLight.h>

#include "Handles.h"

using namespace k7r_standin;

MFnLight::MFnLight() = default;

MFnLight::MFnLight(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnLight::MFnLight(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnLight::type() const { return MFn::kLight; }

MColor MFnLight::color(MStatus* status) const {
    return MColor(static_cast<float>(attachedNumber(*this, "colorR", status)),
                  static_cast<float>(attachedNumber(*this, "colorG", nullptr)),
                  static_cast<float>(attachedNumber(*this, "colorB", nullptr)));
}

float MFnLight::intensity(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "intensity", status));
}

bool MFnLight::lightDiffuse(MStatus* status) const {
    return attachedNumber(*this, "emitDiffuse", status) != 0.0;
}

bool MFnLight::lightSpecular(MStatus* status) const {
    return attachedNumber(*this, "emitSpecular", status) != 0.0;
}
