// Host API: the function set of cameras.
#pragma once

#include <maya/MFnDagNode.h>

class MFnCamera : public MFnDagNode {
public:
    MFnCamera();
    explicit MFnCamera(const MObject& object, MStatus* status = nullptr);
    explicit MFnCamera(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    // 2 atan(horizontalFilmAperture (inches) * 25.4 / (2 focalLength (mm))).
    double horizontalFieldOfView(MStatus* status = nullptr) const;
    double verticalFieldOfView(MStatus* status = nullptr) const;
    double focalLength(MStatus* status = nullptr) const;
    // Internal length units.
    double nearClippingPlane(MStatus* status = nullptr) const;
    double farClippingPlane(MStatus* status = nullptr) const;
    bool isOrtho(MStatus* status = nullptr) const;
};
