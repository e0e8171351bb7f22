// Host API: the function set of phong shaders.
#pragma once

#include <maya/MFnReflectShader.h>

class MFnPhongShader : public MFnReflectShader {
public:
    MFnPhongShader();
    explicit MFnPhongShader(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    // The "cosinePower" attribute.
    float cosPower(MStatus* status = nullptr) const;
};
