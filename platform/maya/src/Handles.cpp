#include "Handles.h"

#include "NodeValues.h"

namespace k7r_standin {

MObject handleOf(const Node* node) {
    if (node == nullptr) return MObject();
    return MObject(const_cast<Node*>(node)->shared_from_this());
}

MObject handleOf(const Node& owner, const AttrDef* attribute) {
    if (attribute == nullptr) return MObject();
    return MObject(owner.handleOf(attribute));
}

Node* nodeOf(const MObject& object) {
    return dynamic_cast<Node*>(object.standInObject().get());
}

const AttrDef* attributeOf(const MObject& object) {
    return dynamic_cast<const AttrDef*>(object.standInObject().get());
}

Node* attachedNode(const MFnBase& functionSet, MStatus* status) {
    Node* node = nodeOf(functionSet.object());
    if (status != nullptr) *status = node != nullptr ? MS::kSuccess : MS::kInvalidParameter;
    return node;
}

double attachedNumber(const MFnBase& functionSet, const char* attribute, MStatus* status) {
    Node* node = attachedNode(functionSet, status);
    return node != nullptr ? numberAt(*node, attribute) : 0.0;
}

const AttrDef* attachedAttribute(const MFnBase& functionSet, MStatus* status) {
    const AttrDef* attribute = attributeOf(functionSet.object());
    if (status != nullptr) *status = attribute != nullptr ? MS::kSuccess : MS::kInvalidParameter;
    return attribute;
}

MDagPath pathOf(const std::shared_ptr<const DagPathTree>& tree, const DagPathEntry* entry) {
    if (entry == nullptr) return MDagPath();
    return MDagPath(std::shared_ptr<const DagPathEntry>(tree, entry));
}

MDagPath pathOf(const DagPathNodes& nodes) {
    std::shared_ptr<const DagPathTree> tree = currentScene().pathTree();
    return pathOf(tree, tree->find(nodes));
}

MDagPath firstPathOf(const Node& node) {
    std::shared_ptr<const DagPathTree> tree = currentScene().pathTree();
    return pathOf(tree, tree->firstPathOf(node));
}

DagPathNodes nodesOf(const MDagPath& path) {
    const std::shared_ptr<const DagPathEntry>& entry = path.standInEntry();
    return entry ? DagPathTree::nodesOf(*entry) : DagPathNodes();
}

MPlug plugOf(const Node& node, const PlugKey& key) {
    std::vector<MObject> attributes;
    std::vector<int> indices;
    for (const PlugStep& step : key.steps) {
        attributes.push_back(handleOf(node, step.attribute));
        indices.push_back(step.index);
    }
    return MPlug(handleOf(&node), std::move(attributes), std::move(indices));
}

PlugKey keyOf(const MPlug& plug) {
    PlugKey key;
    const std::vector<MObject>& attributes = plug.standInAttributes();
    const std::vector<int>& indices = plug.standInIndices();
    for (size_t i = 0; i < attributes.size(); ++i) {
        key.steps.push_back({attributeOf(attributes[i]), indices[i]});
    }
    return key;
}

} // namespace k7r_standin
