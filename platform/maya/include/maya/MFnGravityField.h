// Host API: the function set of gravity fields.
#pragma once

#include <maya/MFnField.h>
#include <maya/MVector.h>

class MFnGravityField : public MFnField {
public:
    MFnGravityField();
    explicit MFnGravityField(const MObject& object, MStatus* status = nullptr);
    explicit MFnGravityField(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    // The "direction" attribute as stored (not normalised).
    MVector direction(MStatus* status = nullptr) const;
};
