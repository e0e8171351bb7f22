// Host API: the function set of lambert shaders and every shader derived
// from them (phong, blinn, phongE, anisotropic): views of the node's
// attributes (defaults in SCENE_FORMAT.md, e.g. a colour of 0.5 grey).
// Colours come with alpha 1.
#pragma once

#include <maya/MColor.h>
#include <maya/MFnDependencyNode.h>

class MFnLambertShader : public MFnDependencyNode {
public:
    MFnLambertShader();
    explicit MFnLambertShader(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    MColor color(MStatus* status = nullptr) const;
    MColor transparency(MStatus* status = nullptr) const;
    MColor ambientColor(MStatus* status = nullptr) const;
    MColor incandescence(MStatus* status = nullptr) const;
    float diffuseCoeff(MStatus* status = nullptr) const;
    float glowIntensity(MStatus* status = nullptr) const;
    // The "translucence" attribute.
    float translucenceCoeff(MStatus* status = nullptr) const;
    float refractiveIndex(MStatus* status = nullptr) const;
};
