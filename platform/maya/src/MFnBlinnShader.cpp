#include <maya/MFnBlinnShader.h>

#include "Handles.h"

using namespace k7r_standin;

MFnBlinnShader::MFnBlinnShader() = default;

MFnBlinnShader::MFnBlinnShader(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFn::Type MFnBlinnShader::type() const { return MFn::kBlinn; }

float MFnBlinnShader::eccentricity(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "eccentricity", status));
}

float MFnBlinnShader::specularRollOff(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "specularRollOff", status));
}
