// Host API: the function set of numeric attributes.
#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>

class MFnNumericAttribute : public MFnAttribute {
public:
    MFnNumericAttribute();
    explicit MFnNumericAttribute(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    MFnNumericData::Type unitType(MStatus* status = nullptr) const;
};
