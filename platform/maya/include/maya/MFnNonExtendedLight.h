// Host API: the function set of directional, point, spot and area lights.
#pragma once

#include <maya/MFnNonAmbientLight.h>

class MFnNonExtendedLight : public MFnNonAmbientLight {
public:
    MFnNonExtendedLight();
    explicit MFnNonExtendedLight(const MObject& object, MStatus* status = nullptr);
    explicit MFnNonExtendedLight(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    bool useDepthMapShadows(MStatus* status = nullptr) const;
    short depthMapResolution(MStatus* status = nullptr) const;
    float depthMapBias(MStatus* status = nullptr) const;
};
