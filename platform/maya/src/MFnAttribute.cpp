#include <maya/MFnAttribute.h>

#include "Handles.h"

using namespace k7r_standin;

MFnAttribute::MFnAttribute() = default;

MFnAttribute::MFnAttribute(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnAttribute::type() const { return MFn::kAttribute; }

MString MFnAttribute::name(MStatus* status) const {
    const AttrDef* attribute = attachedAttribute(*this, status);
    return attribute != nullptr ? MString(attribute->longName.c_str()) : MString();
}

MString MFnAttribute::shortName(MStatus* status) const {
    const AttrDef* attribute = attachedAttribute(*this, status);
    return attribute != nullptr ? MString(attribute->shortName.c_str()) : MString();
}

bool MFnAttribute::isArray(MStatus* status) const {
    const AttrDef* attribute = attachedAttribute(*this, status);
    return attribute != nullptr && attribute->array;
}

MObject MFnAttribute::parent(MStatus* status) const {
    const AttrDef* attribute = attachedAttribute(*this, status);
    if (attribute == nullptr || attribute->parent == nullptr) return MObject();
    return MObject(const_cast<AttrDef*>(attribute->parent)->shared_from_this());
}
