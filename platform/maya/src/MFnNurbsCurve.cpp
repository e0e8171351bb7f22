#include <maya/MFnNurbsCurve.h>

#include "GeometryQuery.h"
#include "NodeValues.h"

using namespace k7r_standin;

MFnNurbsCurve::MFnNurbsCurve() = default;

MFnNurbsCurve::MFnNurbsCurve(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnNurbsCurve::MFnNurbsCurve(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnNurbsCurve::type() const { return MFn::kNurbsCurve; }

namespace {

// A curve node without a data block is a curve of degree 3 with no CVs.
const CurveData& curveOf(const Node& node) {
    static const CurveData empty;
    const auto* curve = dynamic_cast<const CurveData*>(node.data.get());
    return curve != nullptr ? *curve : empty;
}

} // namespace

int MFnNurbsCurve::degree(MStatus* status) const {
    const Node* node = attachedNode(*this, status);
    return node != nullptr ? curveOf(*node).degree : 0;
}

MFnNurbsCurve::Form MFnNurbsCurve::form(MStatus* status) const {
    const Node* node = attachedNode(*this, status);
    if (node == nullptr) return kInvalid;
    return static_cast<Form>(kOpen + static_cast<int>(numberAt(*node, "form")));
}

int MFnNurbsCurve::numCVs(MStatus* status) const {
    const Node* node = attachedNode(*this, status);
    return node != nullptr ? static_cast<int>(curveOf(*node).cvs.size()) : 0;
}

MStatus MFnNurbsCurve::getCVs(MPointArray& cvs, MSpace::Space space) const {
    MStatus status;
    const Node* node = geometryQueryNode(*this, "MFnNurbsCurve::getCVs", space, cvs, status);
    if (node == nullptr) return status;
    const std::vector<Point3>& source = curveOf(*node).cvs;
    cvs.setLength(static_cast<unsigned int>(source.size()));
    for (unsigned int i = 0; i < source.size(); ++i) cvs[i] = objectPoint(source[i]);
    return status;
}
