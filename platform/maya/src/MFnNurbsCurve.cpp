#include <maya/MFnNurbsCurve.h>

#include "Handles.h"

using namespace k7r_standin;

MFnNurbsCurve::MFnNurbsCurve() = default;

MFnNurbsCurve::MFnNurbsCurve(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnNurbsCurve::MFnNurbsCurve(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnNurbsCurve::type() const { return MFn::kNurbsCurve; }
