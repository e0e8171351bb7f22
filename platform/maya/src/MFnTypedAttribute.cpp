#include <maya/MFnTypedAttribute.h>

#include "Handles.h"

using namespace k7r_standin;

MFnTypedAttribute::MFnTypedAttribute() = default;

MFnTypedAttribute::MFnTypedAttribute(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnTypedAttribute::type() const { return MFn::kTypedAttribute; }

MFnData::Type MFnTypedAttribute::attrType(MStatus* status) const {
    const AttrDef* attribute = attachedAttribute(*this, status);
    return attribute != nullptr ? attribute->dataType : MFnData::kInvalid;
}
