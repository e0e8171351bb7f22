// Host API: the function set of spot lights.
#pragma once

#include <maya/MFnNonExtendedLight.h>

class MFnSpotLight : public MFnNonExtendedLight {
public:
    MFnSpotLight();
    explicit MFnSpotLight(const MObject& object, MStatus* status = nullptr);
    explicit MFnSpotLight(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    double coneAngle(MStatus* status = nullptr) const;      // radians
    double penumbraAngle(MStatus* status = nullptr) const;  // radians
    double dropOff(MStatus* status = nullptr) const;
};
