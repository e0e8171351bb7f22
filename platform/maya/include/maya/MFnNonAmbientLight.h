// Host API: the function set of lights other than ambient ones.
#pragma once

#include <maya/MFnLight.h>

class MFnNonAmbientLight : public MFnLight {
public:
    MFnNonAmbientLight();
    explicit MFnNonAmbientLight(const MObject& object, MStatus* status = nullptr);
    explicit MFnNonAmbientLight(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    short decayRate(MStatus* status = nullptr) const;
};
