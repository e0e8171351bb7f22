// Host API: the function set of reflective shaders (phong, blinn, phongE,
// anisotropic).
#pragma once

#include <maya/MFnLambertShader.h>

class MFnReflectShader : public MFnLambertShader {
public:
    MFnReflectShader();
    explicit MFnReflectShader(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    MColor specularColor(MStatus* status = nullptr) const;
    float reflectivity(MStatus* status = nullptr) const;
    MColor reflectedColor(MStatus* status = nullptr) const;
};
