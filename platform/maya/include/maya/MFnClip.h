// Host API: the function set of animation clips: the member curves with the
// plugs they animate, and the clip's source start and duration.
//
// Not const, as in the host's older API (see MFnAnimCurve.h).
#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MObjectArray.h>
#include <maya/MPlugArray.h>
#include <maya/MTime.h>

class MFnClip : public MFnDependencyNode {
public:
    MFnClip();
    explicit MFnClip(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    // Replaces both arrays by the member curves and, at the same positions,
    // the plugs they animate, in the clip's member order.
    MStatus getMemberAnimCurves(MObjectArray& curves, MPlugArray& associatedAttrs);
    // In the clip's time unit.
    MTime getSourceStart(MStatus* status = nullptr);
    MTime getSourceDuration(MStatus* status = nullptr);
};
