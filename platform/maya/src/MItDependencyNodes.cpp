#include <maya/MItDependencyNodes.h>

#include "Faults.h"
#include "Handles.h"
#include "TypeTable.h"

using namespace k7r_standin;

MItDependencyNodes::MItDependencyNodes(MFn::Type filter, MStatus* status) {
    if (callFails("MItDependencyNodes", typeText(filter))) {
        if (status != nullptr) *status = MS::kFailure;
        return;
    }
    const Scene& scene = currentScene();
    for (const auto& node : scene.nodes()) {
        if (node.get() == &scene.world()) continue;
        if (filter == MFn::kInvalid || typeDerivesFrom(node->apiType(), filter)) {
            nodes_.push_back(handleOf(node.get()));
        }
    }
    if (status != nullptr) *status = MS::kSuccess;
}

MItDependencyNodes::~MItDependencyNodes() = default;

bool MItDependencyNodes::isDone(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return position_ >= nodes_.size();
}

MStatus MItDependencyNodes::next() {
    if (position_ >= nodes_.size()) return MStatus(MS::kFailure);
    ++position_;
    return MStatus();
}

MStatus MItDependencyNodes::reset() {
    position_ = 0;
    return MStatus();
}

MObject MItDependencyNodes::item(MStatus* status) const {
    const bool done = position_ >= nodes_.size();
    if (status != nullptr) *status = done ? MS::kFailure : MS::kSuccess;
    return done ? MObject() : nodes_[position_];
}
