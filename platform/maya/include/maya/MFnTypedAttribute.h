// Host API: the function set of typed attributes (strings, arrays, matrices).
#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>

class MFnTypedAttribute : public MFnAttribute {
public:
    MFnTypedAttribute();
    explicit MFnTypedAttribute(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    MFnData::Type attrType(MStatus* status = nullptr) const;
};
