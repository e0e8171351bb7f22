#include <maya/MItDag.h>

#include "Faults.h"
#include "Handles.h"
#include "TypeTable.h"

#include <deque>

using namespace k7r_standin;

// Paths still to visit: depth-first takes them from the back (children are
// added last child first), breadth-first from the front. The current path is
// taken out of `pending`; each step costs the current path's children.
struct MItDag::Walk {
    std::shared_ptr<const DagPathTree> tree;
    TraversalType traversal = kDepthFirst;
    MFn::Type filter = MFn::kInvalid;
    bool failed = false;
    std::deque<const DagPathEntry*> pending;
    const DagPathEntry* current = nullptr;

    void start() {
        pending.clear();
        current = nullptr;
        if (failed) return;
        pending.push_back(&tree->world());
        advance();
    }

    void advance() {
        current = nullptr;
        while (!pending.empty() && current == nullptr) {
            const DagPathEntry* at = take();
            addChildren(*at);
            if (filter == MFn::kInvalid || typeDerivesFrom(at->node->apiType(), filter)) current = at;
        }
    }

    const DagPathEntry* take() {
        const DagPathEntry* at;
        if (traversal == kBreadthFirst) {
            at = pending.front();
            pending.pop_front();
        } else {
            at = pending.back();
            pending.pop_back();
        }
        return at;
    }

    // Underworld nodes, and so everything below them, are left out.
    void addChildren(const DagPathEntry& at) {
        if (traversal == kBreadthFirst) {
            for (const DagPathEntry* child : at.children) {
                if (!child->node->underWorld) pending.push_back(child);
            }
        } else {
            for (auto it = at.children.rbegin(); it != at.children.rend(); ++it) {
                if (!(*it)->node->underWorld) pending.push_back(*it);
            }
        }
    }
};

MItDag::MItDag(TraversalType traversal, MFn::Type filter, MStatus* status)
    : walk_(std::make_unique<Walk>()) {
    walk_->tree = currentScene().pathTree();
    walk_->traversal = traversal;
    walk_->filter = filter;
    walk_->failed = callFails("MItDag", typeText(filter)) || traversal == kInvalidType;
    walk_->start();
    if (status != nullptr) *status = walk_->failed ? MS::kFailure : MS::kSuccess;
}

MItDag::~MItDag() = default;

bool MItDag::isDone(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return walk_->current == nullptr;
}

MStatus MItDag::next() {
    if (isDone()) return MStatus(MS::kFailure);
    walk_->advance();
    return MStatus();
}

MStatus MItDag::reset() {
    walk_->start();
    return MStatus();
}

MObject MItDag::item(MStatus* status) const {
    if (isDone()) {
        if (status != nullptr) *status = MS::kFailure;
        return MObject();
    }
    if (status != nullptr) *status = MS::kSuccess;
    return handleOf(walk_->current->node);
}

MStatus MItDag::getPath(MDagPath& path) const {
    if (isDone()) return MStatus(MS::kFailure);
    path = pathOf(walk_->tree, walk_->current);
    return MStatus();
}

MString MItDag::fullPathName(MStatus* status) const {
    if (isDone()) {
        if (status != nullptr) *status = MS::kFailure;
        return MString();
    }
    if (status != nullptr) *status = MS::kSuccess;
    return MString(DagPathTree::fullPathName(*walk_->current).c_str());
}

MString MItDag::partialPathName(MStatus* status) const {
    if (isDone()) {
        if (status != nullptr) *status = MS::kFailure;
        return MString();
    }
    if (status != nullptr) *status = MS::kSuccess;
    return MString(DagPathTree::partialPathName(*walk_->current).c_str());
}

unsigned int MItDag::depth(MStatus* status) const {
    if (isDone()) {
        if (status != nullptr) *status = MS::kFailure;
        return 0;
    }
    if (status != nullptr) *status = MS::kSuccess;
    return walk_->current->length;
}
