#include <maya/MFnReflectShader.h>

#include "AttachedValues.h"

using namespace k7r_standin;

MFnReflectShader::MFnReflectShader() = default;

MFnReflectShader::MFnReflectShader(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnReflectShader::type() const { return MFn::kReflect; }

MColor MFnReflectShader::specularColor(MStatus* status) const {
    return attachedColor(*this, "specularColor", status);
}

float MFnReflectShader::reflectivity(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "reflectivity", status));
}

MColor MFnReflectShader::reflectedColor(MStatus* status) const {
    return attachedColor(*this, "reflectedColor", status);
}
