#include <maya/MFnLambertShader.h>

#include "AttachedValues.h"

using namespace k7r_standin;

MFnLambertShader::MFnLambertShader() = default;

MFnLambertShader::MFnLambertShader(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnLambertShader::type() const { return MFn::kLambert; }

MColor MFnLambertShader::color(MStatus* status) const { return attachedColor(*this, "color", status); }

MColor MFnLambertShader::transparency(MStatus* status) const {
    return attachedColor(*this, "transparency", status);
}

MColor MFnLambertShader::ambientColor(MStatus* status) const {
    return attachedColor(*this, "ambientColor", status);
}

MColor MFnLambertShader::incandescence(MStatus* status) const {
    return attachedColor(*this, "incandescence", status);
}

float MFnLambertShader::diffuseCoeff(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "diffuse", status));
}

float MFnLambertShader::glowIntensity(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "glowIntensity", status));
}

float MFnLambertShader::translucenceCoeff(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "translucence", status));
}

float MFnLambertShader::refractiveIndex(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "refractiveIndex", status));
}
