#include <maya/MFnAnimCurve.h>

#include "AnimCurveEvaluation.h"
#include "AnimationNames.h"
#include "AttachedValues.h"

using namespace k7r_standin;

namespace {

// The attached curve's keys, or nullptr (unattached, or an index out of
// range) with kInvalidParameter in `status`.
const AnimCurveData::Key* keyAt(const MFnAnimCurve& curve, unsigned int index, MStatus* status) {
    const AnimCurveData* data = attachedData<AnimCurveData>(curve, status);
    if (data == nullptr || index >= data->keys.size()) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return nullptr;
    }
    return &data->keys[index];
}

MTime::Unit unitOf(const MFnAnimCurve& curve) {
    const AnimCurveData* data = attachedData<AnimCurveData>(curve, nullptr);
    return timeUnitNamed(data != nullptr ? data->timeUnit : AnimCurveData().timeUnit);
}

} // namespace

MFnAnimCurve::MFnAnimCurve() = default;

MFnAnimCurve::MFnAnimCurve(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFn::Type MFnAnimCurve::type() const { return MFn::kAnimCurve; }

unsigned int MFnAnimCurve::numKeys(MStatus* status) {
    const AnimCurveData* data = attachedData<AnimCurveData>(*this, status);
    return data != nullptr ? static_cast<unsigned int>(data->keys.size()) : 0;
}

MTime MFnAnimCurve::time(unsigned int index, MStatus* status) {
    const AnimCurveData::Key* key = keyAt(*this, index, status);
    return MTime(key != nullptr ? key->time : 0.0, unitOf(*this));
}

double MFnAnimCurve::value(unsigned int index, MStatus* status) {
    const AnimCurveData::Key* key = keyAt(*this, index, status);
    return key != nullptr ? key->value : 0.0;
}

MFnAnimCurve::TangentType MFnAnimCurve::inTangentType(unsigned int index, MStatus* status) {
    const AnimCurveData::Key* key = keyAt(*this, index, status);
    return key != nullptr ? tangentNamed(key->inTangent) : kTangentGlobal;
}

MFnAnimCurve::TangentType MFnAnimCurve::outTangentType(unsigned int index, MStatus* status) {
    const AnimCurveData::Key* key = keyAt(*this, index, status);
    return key != nullptr ? tangentNamed(key->outTangent) : kTangentGlobal;
}

MStatus MFnAnimCurve::evaluate(const MTime& atTime, double& value) {
    MStatus status;
    const AnimCurveData* data = attachedData<AnimCurveData>(*this, &status);
    if (!status) return status;
    static const AnimCurveData kNoKeys;
    const AnimCurveData& curve = data != nullptr ? *data : kNoKeys;
    value = evaluateCurve(curve, atTime.as(timeUnitNamed(curve.timeUnit)));
    return status;
}
