// Host API: the function set of NURBS curves: degree, form and control
// vertices (in object space).
#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MPointArray.h>
#include <maya/MSpace.h>

class MFnNurbsCurve : public MFnDagNode {
public:
    enum Form { kInvalid = 0, kOpen, kClosed, kPeriodic, kLast };

    MFnNurbsCurve();
    explicit MFnNurbsCurve(const MObject& object, MStatus* status = nullptr);
    explicit MFnNurbsCurve(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    int degree(MStatus* status = nullptr) const;
    // From the curve's "form" attribute.
    Form form(MStatus* status = nullptr) const;
    int numCVs(MStatus* status = nullptr) const;
    // The control vertices in order (w = 1).
    MStatus getCVs(MPointArray& cvs, MSpace::Space space = MSpace::kObject) const;
};
