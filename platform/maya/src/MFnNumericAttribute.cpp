#include <maya/MFnNumericAttribute.h>

#include "Handles.h"

using namespace k7r_standin;

MFnNumericAttribute::MFnNumericAttribute() = default;

MFnNumericAttribute::MFnNumericAttribute(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnNumericAttribute::type() const { return MFn::kNumericAttribute; }

MFnNumericData::Type MFnNumericAttribute::unitType(MStatus* status) const {
    const AttrDef* attribute = attachedAttribute(*this, status);
    return attribute != nullptr ? attribute->numericType : MFnNumericData::kInvalid;
}
