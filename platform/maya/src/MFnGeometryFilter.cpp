#include <maya/MFnGeometryFilter.h>

#include "Handles.h"

using namespace k7r_standin;

namespace {

// The connections from the deformer's outputGeometry elements.
template <typename Visit>
void forEachOutput(const Node& deformer, Visit visit) {
    for (const Connection* c : currentScene().connectionsOf(deformer)) {
        if (c->source != &deformer || c->sourceKey.steps.size() != 1) continue;
        const PlugStep& step = c->sourceKey.steps[0];
        if (step.attribute->longName == "outputGeometry" && step.index >= 0) {
            if (visit(static_cast<unsigned int>(step.index), *c->destination)) return;
        }
    }
}

} // namespace

MFnGeometryFilter::MFnGeometryFilter() = default;

MFnGeometryFilter::MFnGeometryFilter(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnGeometryFilter::type() const { return MFn::kGeometryFilt; }

unsigned int MFnGeometryFilter::indexForOutputShape(const MObject& shape, MStatus* status) const {
    Node* deformer = attachedNode(*this, status);
    const Node* wanted = nodeOf(shape);
    unsigned int found = static_cast<unsigned int>(-1);
    if (deformer != nullptr && wanted != nullptr) {
        forEachOutput(*deformer, [&](unsigned int index, const Node& output) {
            if (&output != wanted) return false;
            found = index;
            return true;
        });
    }
    if (status != nullptr && found == static_cast<unsigned int>(-1)) *status = MS::kInvalidParameter;
    return found;
}

MObject MFnGeometryFilter::outputShapeAtIndex(unsigned int index, MStatus* status) const {
    Node* deformer = attachedNode(*this, status);
    const Node* found = nullptr;
    if (deformer != nullptr) {
        forEachOutput(*deformer, [&](unsigned int at, const Node& output) {
            if (at != index) return false;
            found = &output;
            return true;
        });
    }
    if (status != nullptr && found == nullptr) *status = MS::kInvalidParameter;
    return handleOf(found);
}

MStatus MFnGeometryFilter::getPathAtIndex(unsigned int index, MDagPath& path) const {
    MStatus status;
    MObject shape = outputShapeAtIndex(index, &status);
    if (!status) return status;
    return MDagPath::getAPathTo(shape, path);
}
