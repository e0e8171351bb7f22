#include <maya/MItDag.h>

#include "Faults.h"
#include "Handles.h"
#include "TypeTable.h"

#include <deque>

using namespace k7r_standin;

namespace {

bool passes(const Node& node, MFn::Type filter) {
    return filter == MFn::kInvalid || typeDerivesFrom(node.apiType(), filter);
}

void depthFirst(DagPathNodes& path, MFn::Type filter, std::vector<MDagPath>& out) {
    const Node& node = *path.back();
    if (passes(node, filter)) out.push_back(pathOf(path));
    for (Node* child : node.children) {
        if (child->underWorld) continue;
        path.push_back(child);
        depthFirst(path, filter, out);
        path.pop_back();
    }
}

void breadthFirst(Node& world, MFn::Type filter, std::vector<MDagPath>& out) {
    std::deque<DagPathNodes> queue{{&world}};
    while (!queue.empty()) {
        DagPathNodes path = std::move(queue.front());
        queue.pop_front();
        if (passes(*path.back(), filter)) out.push_back(pathOf(path));
        for (Node* child : path.back()->children) {
            if (child->underWorld) continue;
            DagPathNodes longer = path;
            longer.push_back(child);
            queue.push_back(std::move(longer));
        }
    }
}

} // namespace

MItDag::MItDag(TraversalType traversal, MFn::Type filter, MStatus* status) {
    if (callFails("MItDag", typeText(filter)) || traversal == kInvalidType) {
        if (status != nullptr) *status = MS::kFailure;
        return;
    }
    Node& world = currentScene().world();
    if (traversal == kBreadthFirst) {
        breadthFirst(world, filter, paths_);
    } else {
        DagPathNodes path{&world};
        depthFirst(path, filter, paths_);
    }
    if (status != nullptr) *status = MS::kSuccess;
}

MItDag::~MItDag() = default;

bool MItDag::isDone(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return position_ >= paths_.size();
}

MStatus MItDag::next() {
    if (position_ >= paths_.size()) return MStatus(MS::kFailure);
    ++position_;
    return MStatus();
}

MStatus MItDag::reset() {
    position_ = 0;
    return MStatus();
}

MObject MItDag::item(MStatus* status) const {
    if (isDone()) {
        if (status != nullptr) *status = MS::kFailure;
        return MObject();
    }
    return paths_[position_].node(status);
}

MStatus MItDag::getPath(MDagPath& path) const {
    if (isDone()) return MStatus(MS::kFailure);
    path = paths_[position_];
    return MStatus();
}

MString MItDag::fullPathName(MStatus* status) const {
    if (isDone()) {
        if (status != nullptr) *status = MS::kFailure;
        return MString();
    }
    return paths_[position_].fullPathName(status);
}

MString MItDag::partialPathName(MStatus* status) const {
    if (isDone()) {
        if (status != nullptr) *status = MS::kFailure;
        return MString();
    }
    return paths_[position_].partialPathName(status);
}

unsigned int MItDag::depth(MStatus* status) const {
    if (isDone()) {
        if (status != nullptr) *status = MS::kFailure;
        return 0;
    }
    return paths_[position_].length(status);
}
