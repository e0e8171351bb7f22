// Host API: the function set of air fields.
#pragma once

#include <maya/MFnField.h>
#include <maya/MVector.h>

class MFnAirField : public MFnField {
public:
    MFnAirField();
    explicit MFnAirField(const MObject& object, MStatus* status = nullptr);
    explicit MFnAirField(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    // The "direction" attribute as stored (not normalised).
    MVector direction(MStatus* status = nullptr) const;
    double speed(MStatus* status = nullptr) const;
};
