#include <maya/MFnGeometryFilter.h>

#include "DeformerOutputs.h"
#include "Faults.h"
#include "Handles.h"

using namespace k7r_standin;

MFnGeometryFilter::MFnGeometryFilter() = default;

MFnGeometryFilter::MFnGeometryFilter(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnGeometryFilter::type() const { return MFn::kGeometryFilt; }

unsigned int MFnGeometryFilter::indexForOutputShape(const MObject& shape, MStatus* status) const {
    Node* deformer = attachedNode(*this, status);
    const Node* wanted = nodeOf(shape);
    long long found = -1;
    if (deformer != nullptr && wanted != nullptr &&
        !callFailsOn("MFnGeometryFilter::indexForOutputShape", *deformer)) {
        found = outputIndexOf(*deformer, *wanted);
    }
    if (status != nullptr && found < 0) *status = MS::kInvalidParameter;
    return static_cast<unsigned int>(found);
}

MObject MFnGeometryFilter::outputShapeAtIndex(unsigned int index, MStatus* status) const {
    Node* deformer = attachedNode(*this, status);
    const Node* found = deformer != nullptr ? outputShapeAt(*deformer, index) : nullptr;
    if (status != nullptr && found == nullptr) *status = MS::kInvalidParameter;
    return handleOf(found);
}

MStatus MFnGeometryFilter::getPathAtIndex(unsigned int index, MDagPath& path) const {
    MStatus status;
    MObject shape = outputShapeAtIndex(index, &status);
    if (!status) return status;
    return MDagPath::getAPathTo(shape, path);
}
