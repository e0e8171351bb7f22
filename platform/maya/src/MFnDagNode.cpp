#include <maya/MFnDagNode.h>

#include "Handles.h"

using namespace k7r_standin;

MFnDagNode::MFnDagNode() = default;

MFnDagNode::MFnDagNode(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFnDagNode::MFnDagNode(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnDagNode::type() const { return MFn::kDagNode; }

MStatus MFnDagNode::setObject(const MDagPath& path) {
    MStatus status = setObject(path.node());
    path_ = status ? path : MDagPath();
    return status;
}

unsigned int MFnDagNode::childCount(MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr ? static_cast<unsigned int>(node->children.size()) : 0;
}

MObject MFnDagNode::child(unsigned int index, MStatus* status) const {
    Node* node = attachedNode(*this, status);
    if (node == nullptr || index >= node->children.size()) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return MObject();
    }
    return handleOf(node->children[index]);
}

unsigned int MFnDagNode::parentCount(MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr ? static_cast<unsigned int>(node->parents.size()) : 0;
}

MObject MFnDagNode::parent(unsigned int index, MStatus* status) const {
    Node* node = attachedNode(*this, status);
    if (node == nullptr || index >= node->parents.size()) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return MObject();
    }
    return handleOf(node->parents[index]);
}

bool MFnDagNode::isInstanced(bool, MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr && currentScene().pathTree()->pathCount(*node) > 1;
}

MDagPath MFnDagNode::dagPath(MStatus* status) const {
    Node* node = attachedNode(*this, status);
    if (node == nullptr) return MDagPath();
    if (path_.isValid() && path_.node() == object()) return path_;
    return firstPathOf(*node);
}

#if MAYA_API_VERSION >= 201100
MStatus MFnDagNode::getPath(MDagPath& path) const {
#else
MStatus MFnDagNode::getPath(MDagPath& path) {
#endif
    MStatus status;
    path = dagPath(&status);
    return status;
}

#if MAYA_API_VERSION >= 201100
MString MFnDagNode::partialPathName(MStatus* status) const {
#else
MString MFnDagNode::partialPathName(MStatus* status) {
#endif
    return dagPath(status).partialPathName();
}

#if MAYA_API_VERSION >= 201100
MString MFnDagNode::fullPathName(MStatus* status) const {
#else
MString MFnDagNode::fullPathName(MStatus* status) {
#endif
    return dagPath(status).fullPathName();
}

bool MFnDagNode::isIntermediateObject(MStatus* status) const {
    bool value = false;
    findPlug("intermediateObject", status).getValue(value);
    return value;
}

bool MFnDagNode::inUnderWorld(MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr && node->underWorld;
}
