#include <maya/MDagPath.h>

#include "Handles.h"

using namespace k7r_standin;

MDagPath::MDagPath() = default;
MDagPath::MDagPath(const MDagPath& other) = default;
MDagPath& MDagPath::operator=(const MDagPath& other) = default;
MDagPath::~MDagPath() = default;

MDagPath::MDagPath(std::vector<MObject> nodes) : nodes_(std::move(nodes)) {}

MStatus MDagPath::getAPathTo(const MObject& node, MDagPath& path) {
    Node* target = nodeOf(node);
    if (target == nullptr || !target->isDag()) {
        path = MDagPath();
        return MStatus(MS::kInvalidParameter);
    }
    path = pathOf(currentScene().firstPath(*target));
    return MStatus();
}

bool MDagPath::isValid(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return !nodes_.empty();
}

MObject MDagPath::node(MStatus* status) const {
    if (status != nullptr) *status = nodes_.empty() ? MS::kFailure : MS::kSuccess;
    return nodes_.empty() ? MObject() : nodes_.back();
}

MObject MDagPath::transform(MStatus* status) const {
    for (size_t i = nodes_.size(); i-- > 0;) {
        if (nodes_[i].hasFn(MFn::kTransform)) {
            if (status != nullptr) *status = MS::kSuccess;
            return nodes_[i];
        }
    }
    if (status != nullptr) *status = MS::kInvalidParameter;
    return MObject();
}

unsigned int MDagPath::length(MStatus* status) const {
    if (status != nullptr) *status = nodes_.empty() ? MS::kFailure : MS::kSuccess;
    return nodes_.empty() ? 0 : static_cast<unsigned int>(nodes_.size() - 1);
}

MFn::Type MDagPath::apiType(MStatus* status) const { return node(status).apiType(); }

bool MDagPath::hasFn(MFn::Type type, MStatus* status) const { return node(status).hasFn(type); }

MString MDagPath::fullPathName(MStatus* status) const {
    if (status != nullptr) *status = nodes_.empty() ? MS::kFailure : MS::kSuccess;
    return MString(Scene::fullPathName(nodesOf(*this)).c_str());
}

MString MDagPath::partialPathName(MStatus* status) const {
    if (status != nullptr) *status = nodes_.empty() ? MS::kFailure : MS::kSuccess;
    return MString(currentScene().partialPathName(nodesOf(*this)).c_str());
}

MStatus MDagPath::pop(unsigned int count) {
    if (count >= nodes_.size()) return MStatus(MS::kInvalidParameter);
    nodes_.resize(nodes_.size() - count);
    return MStatus();
}

bool MDagPath::operator==(const MDagPath& other) const { return nodes_ == other.nodes_; }
