// Host API: the function set of animation curves (animCurveTL, TA, TU): the
// keys with their times, values and tangent types, and the curve's value at
// any time. Values are in internal units (centimetres, radians).
//
// The key queries and evaluate are not const: the host's older API declares
// them so, and a plug-in that compiles here then compiles against every
// supported version.
#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MTime.h>

class MFnAnimCurve : public MFnDependencyNode {
public:
    // The host's order; kTangentGlobal is 0 (see README.md, "Animation").
    enum TangentType {
        kTangentGlobal = 0,
        kTangentFixed,
        kTangentLinear,
        kTangentFlat,
        kTangentSmooth,
        kTangentStep,
        kTangentSlow,
        kTangentFast,
        kTangentClamped,
        kTangentPlateau,
        kTangentStepNext,
        kTangentAuto
    };

    MFnAnimCurve();
    explicit MFnAnimCurve(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    unsigned int numKeys(MStatus* status = nullptr);
    // Key `index` (0 .. numKeys - 1, ascending time). Out of range:
    // kInvalidParameter and a zero result.
    MTime time(unsigned int index, MStatus* status = nullptr);
    double value(unsigned int index, MStatus* status = nullptr);
    TangentType inTangentType(unsigned int index, MStatus* status = nullptr);
    TangentType outTangentType(unsigned int index, MStatus* status = nullptr);

    // The curve's value at `atTime` (README.md: between keys by the tangent
    // types, constant before the first key and after the last). A curve
    // without keys gives 0.
    MStatus evaluate(const MTime& atTime, double& value);
};
