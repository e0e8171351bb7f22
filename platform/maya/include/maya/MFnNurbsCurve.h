// Host API: the function set of NURBS curves. (Geometry queries follow with
// the curve data.)
#pragma once

#include <maya/MFnDagNode.h>

class MFnNurbsCurve : public MFnDagNode {
public:
    MFnNurbsCurve();
    explicit MFnNurbsCurve(const MObject& object, MStatus* status = nullptr);
    explicit MFnNurbsCurve(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;
};
