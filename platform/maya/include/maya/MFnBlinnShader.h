// Host API: the function set of blinn shaders.
#pragma once

#include <maya/MFnReflectShader.h>

class MFnBlinnShader : public MFnReflectShader {
public:
    MFnBlinnShader();
    explicit MFnBlinnShader(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    float eccentricity(MStatus* status = nullptr) const;
    float specularRollOff(MStatus* status = nullptr) const;
};
