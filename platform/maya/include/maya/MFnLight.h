// Host API: the function set of every light.
#pragma once

#include <maya/MColor.h>
#include <maya/MFnDagNode.h>

class MFnLight : public MFnDagNode {
public:
    MFnLight();
    explicit MFnLight(const MObject& object, MStatus* status = nullptr);
    explicit MFnLight(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    MColor color(MStatus* status = nullptr) const;
    float intensity(MStatus* status = nullptr) const;
    bool lightDiffuse(MStatus* status = nullptr) const;
    bool lightSpecular(MStatus* status = nullptr) const;
};
