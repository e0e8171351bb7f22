#include "Node.h"

#include <algorithm>

namespace k7r_standin {
namespace {

void flatten(const AttrDef* attribute, std::vector<const AttrDef*>& out) {
    out.push_back(attribute);
    for (const AttrPtr& child : attribute->children) flatten(child.get(), out);
}

const AttrDef* topOf(const AttrDef* attribute) {
    while (attribute->parent != nullptr) attribute = attribute->parent;
    return attribute;
}

} // namespace

Node::Node(const NodeType& nodeType, std::string nodeName)
    : type(&nodeType), name(std::move(nodeName)), attributes_(nodeType.attributes) {
    for (const AttrPtr& attribute : attributes_) flatten(attribute.get(), flat_);
}

bool Node::isDynamic(const AttrDef* attribute) const { return topOf(attribute)->dynamic; }

bool Node::addDynamic(const AttrPtr& attribute) {
    std::vector<const AttrDef*> added;
    flatten(attribute.get(), added);
    for (const AttrDef* candidate : added) {
        if (findAttribute(candidate->longName) || findAttribute(candidate->shortName)) return false;
    }
    for (size_t i = 0; i < added.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (added[i]->longName == added[j]->longName ||
                added[i]->shortName == added[j]->shortName ||
                added[i]->longName == added[j]->shortName ||
                added[i]->shortName == added[j]->longName) {
                return false;
            }
        }
    }
    attribute->dynamic = true;
    attributes_.push_back(attribute);
    flat_.insert(flat_.end(), added.begin(), added.end());
    return true;
}

const AttrDef* Node::findAttribute(const std::string& attributeName) const {
    for (const AttrDef* attribute : flat_) {
        if (attribute->longName == attributeName || attribute->shortName == attributeName) {
            return attribute;
        }
    }
    return nullptr;
}

std::shared_ptr<AttrDef> Node::handleOf(const AttrDef* attribute) const {
    // Attributes are owned through shared pointers (tables and dynamic
    // declarations), so the handle can be recovered from the object.
    return std::static_pointer_cast<AttrDef>(
        const_cast<AttrDef*>(attribute)->shared_from_this());
}

const Value& Node::value(const PlugKey& key) const {
    static const Value kNone;
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    const AttrDef* leaf = key.leaf();
    return leaf != nullptr ? leaf->defaultValue : kNone;
}

void Node::setValue(const PlugKey& key, Value newValue) {
    addElements(key);
    values_[key] = std::move(newValue);
}

void Node::addElements(const PlugKey& key) {
    PlugKey prefix;
    for (const PlugStep& step : key.steps) {
        prefix.steps.push_back(step);
        if (step.attribute->array && step.index >= 0) elements_.insert(prefix);
    }
}

std::vector<int> Node::elementIndices(const PlugKey& arrayKey) const {
    std::vector<int> indices;
    if (arrayKey.empty()) return indices;
    const size_t last = arrayKey.steps.size() - 1;
    for (const PlugKey& element : elements_) {
        if (element.steps.size() != arrayKey.steps.size()) continue;
        if (!std::equal(arrayKey.steps.begin(), arrayKey.steps.begin() + last,
                        element.steps.begin())) {
            continue;
        }
        if (element.steps[last].attribute != arrayKey.steps[last].attribute) continue;
        indices.push_back(element.steps[last].index);
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

} // namespace k7r_standin
