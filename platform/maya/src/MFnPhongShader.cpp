#include <maya/MFnPhongShader.h>

#include "Handles.h"

using namespace k7r_standin;

MFnPhongShader::MFnPhongShader() = default;

MFnPhongShader::MFnPhongShader(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFn::Type MFnPhongShader::type() const { return MFn::kPhong; }

float MFnPhongShader::cosPower(MStatus* status) const {
    return static_cast<float>(attachedNumber(*this, "cosinePower", status));
}
