#include <maya/MDagPath.h>

#include "Handles.h"
#include "TypeTable.h"

using namespace k7r_standin;

MDagPath::MDagPath() = default;
MDagPath::MDagPath(const MDagPath& other) = default;
MDagPath& MDagPath::operator=(const MDagPath& other) = default;
MDagPath::~MDagPath() = default;

MDagPath::MDagPath(std::shared_ptr<const DagPathEntry> entry) : entry_(std::move(entry)) {}

MStatus MDagPath::getAPathTo(const MObject& node, MDagPath& path) {
    Node* target = nodeOf(node);
    if (target == nullptr || !target->isDag()) {
        path = MDagPath();
        return MStatus(MS::kInvalidParameter);
    }
    path = firstPathOf(*target);
    return MStatus();
}

bool MDagPath::isValid(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return entry_ != nullptr;
}

MObject MDagPath::node(MStatus* status) const {
    if (status != nullptr) *status = entry_ ? MS::kSuccess : MS::kFailure;
    return entry_ ? handleOf(entry_->node) : MObject();
}

MObject MDagPath::transform(MStatus* status) const {
    for (const DagPathEntry* at = entry_.get(); at != nullptr; at = at->parent) {
        if (typeDerivesFrom(at->node->apiType(), MFn::kTransform)) {
            if (status != nullptr) *status = MS::kSuccess;
            return handleOf(at->node);
        }
    }
    if (status != nullptr) *status = MS::kInvalidParameter;
    return MObject();
}

unsigned int MDagPath::length(MStatus* status) const {
    if (status != nullptr) *status = entry_ ? MS::kSuccess : MS::kFailure;
    return entry_ ? entry_->length : 0;
}

MFn::Type MDagPath::apiType(MStatus* status) const { return node(status).apiType(); }

bool MDagPath::hasFn(MFn::Type type, MStatus* status) const { return node(status).hasFn(type); }

MString MDagPath::fullPathName(MStatus* status) const {
    if (status != nullptr) *status = entry_ ? MS::kSuccess : MS::kFailure;
    return entry_ ? MString(DagPathTree::fullPathName(*entry_).c_str()) : MString();
}

MString MDagPath::partialPathName(MStatus* status) const {
    if (status != nullptr) *status = entry_ ? MS::kSuccess : MS::kFailure;
    return entry_ ? MString(DagPathTree::partialPathName(*entry_).c_str()) : MString();
}

MStatus MDagPath::pop(unsigned int count) {
    if (!entry_ || count > entry_->length) return MStatus(MS::kInvalidParameter);
    const DagPathEntry* at = entry_.get();
    for (unsigned int i = 0; i < count; ++i) at = at->parent;
    // The shorter path shares the tree the longer one holds.
    entry_ = std::shared_ptr<const DagPathEntry>(entry_, at);
    return MStatus();
}

// Paths of one tree are equal when their entries are; a path from a tree
// that was rebuilt since is compared node by node.
bool MDagPath::operator==(const MDagPath& other) const {
    const DagPathEntry* a = entry_.get();
    const DagPathEntry* b = other.entry_.get();
    if (a == b) return true;
    if (a == nullptr || b == nullptr || a->length != b->length) return false;
    for (; a != nullptr; a = a->parent, b = b->parent) {
        if (a->node != b->node) return false;
    }
    return true;
}
