#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

#include "Faults.h"
#include "Handles.h"

#include <set>

using namespace k7r_standin;

MFnDependencyNode::MFnDependencyNode() = default;

MFnDependencyNode::MFnDependencyNode(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnDependencyNode::type() const { return MFn::kDependencyNode; }

MString MFnDependencyNode::name(MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr ? MString(node->name.c_str()) : MString();
}

MString MFnDependencyNode::typeName(MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr ? MString(node->type->name.c_str()) : MString();
}

MPlug MFnDependencyNode::findPlug(const MString& name, MStatus* status) const {
    Node* node = attachedNode(*this, status);
    if (node == nullptr) return MPlug();
    const AttrDef* attribute = node->findAttribute(name.asChar());
    auto qualifier = [node, &name] {
        return currentScene().displayName(*node) + "." + name.asChar();
    };
    if (attribute == nullptr || callFailsFor("MFnDependencyNode::findPlug", qualifier)) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return MPlug();
    }
    return plugOf(*node, keyForAttribute(attribute));
}

MPlug MFnDependencyNode::findPlug(const MString& name, bool, MStatus* status) const {
    return findPlug(name, status);
}

MPlug MFnDependencyNode::findPlug(const MObject& attribute, MStatus* status) const {
    Node* node = attachedNode(*this, status);
    if (node == nullptr) return MPlug();
    const AttrDef* wanted = attributeOf(attribute);
    if (wanted == nullptr || node->findAttribute(wanted->longName) != wanted) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return MPlug();
    }
    return plugOf(*node, keyForAttribute(wanted));
}

MPlug MFnDependencyNode::findPlug(const MObject& attribute, bool, MStatus* status) const {
    return findPlug(attribute, status);
}

bool MFnDependencyNode::hasAttribute(const MString& name, MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr && node->findAttribute(name.asChar()) != nullptr;
}

MObject MFnDependencyNode::attribute(const MString& name, MStatus* status) const {
    Node* node = attachedNode(*this, status);
    if (node == nullptr) return MObject();
    const AttrDef* found = node->findAttribute(name.asChar());
    if (found == nullptr && status != nullptr) *status = MS::kInvalidParameter;
    return handleOf(*node, found);
}

unsigned int MFnDependencyNode::attributeCount(MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr ? static_cast<unsigned int>(node->allAttributes().size()) : 0;
}

MObject MFnDependencyNode::attribute(unsigned int index, MStatus* status) const {
    Node* node = attachedNode(*this, status);
    if (node == nullptr) return MObject();
    if (index >= node->allAttributes().size()) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return MObject();
    }
    return handleOf(*node, node->allAttributes()[index]);
}

MFnDependencyNode::MAttrClass MFnDependencyNode::attributeClass(const MObject& attribute,
                                                                MStatus* status) const {
    Node* node = attachedNode(*this, status);
    const AttrDef* wanted = attributeOf(attribute);
    if (node == nullptr || wanted == nullptr || node->findAttribute(wanted->longName) != wanted) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return kInvalidAttr;
    }
    return node->isDynamic(wanted) ? kLocalDynamicAttr : kNormalAttr;
}

MStatus MFnDependencyNode::getConnections(MPlugArray& plugs) const {
    plugs.clear();
    MStatus status;
    Node* node = attachedNode(*this, &status);
    if (node == nullptr) return status;
    std::set<PlugKey> seen;
    auto add = [&](const PlugKey& key) {
        if (seen.insert(key).second) plugs.append(plugOf(*node, key));
    };
    for (const Connection* c : currentScene().connectionsOf(*node)) {
        if (c->source == node) add(c->sourceKey);
        if (c->destination == node) add(c->destinationKey);
    }
    return MStatus();
}

bool MFnDependencyNode::isDefaultNode(MStatus* status) const {
    Node* node = attachedNode(*this, status);
    return node != nullptr && node->defaultNode;
}
