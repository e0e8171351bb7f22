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

// The first attribute that has the name as its long or short name wins, in
// attribute order.
void indexNames(const std::vector<const AttrDef*>& attributes,
                std::unordered_map<std::string_view, const AttrDef*>& byName) {
    for (const AttrDef* attribute : attributes) {
        byName.emplace(attribute->longName, attribute);
        byName.emplace(attribute->shortName, attribute);
    }
}

} // namespace

struct Node::TypeAttributes {
    std::vector<const AttrDef*> flat;
    std::unordered_map<std::string_view, const AttrDef*> byName;
};

// Built once per type: a node costs no copy of its type's attribute table.
const Node::TypeAttributes& Node::attributesOf(const NodeType& nodeType) {
    static std::unordered_map<const NodeType*, TypeAttributes> tables;
    auto [it, added] = tables.try_emplace(&nodeType);
    if (added) {
        for (const AttrPtr& attribute : nodeType.attributes) flatten(attribute.get(), it->second.flat);
        indexNames(it->second.flat, it->second.byName);
    }
    return it->second;
}

Node::Node(const NodeType& nodeType, std::string nodeName)
    : type(&nodeType), name(std::move(nodeName)), static_(&attributesOf(nodeType)) {}

const std::vector<AttrPtr>& Node::topLevelAttributes() const {
    return attributes_.empty() ? type->attributes : attributes_;
}

const std::vector<const AttrDef*>& Node::allAttributes() const {
    return flat_.empty() ? static_->flat : flat_;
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
    if (attributes_.empty()) {
        attributes_ = type->attributes;
        flat_ = static_->flat;
    }
    attribute->dynamic = true;
    attributes_.push_back(attribute);
    flat_.insert(flat_.end(), added.begin(), added.end());
    indexNames(added, dynamicByName_);
    return true;
}

const AttrDef* Node::findAttribute(const std::string& attributeName) const {
    auto found = static_->byName.find(attributeName);
    if (found != static_->byName.end()) return found->second;
    found = dynamicByName_.find(attributeName);
    return found != dynamicByName_.end() ? found->second : nullptr;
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
        prefix.steps.push_back({step.attribute, -1});
        if (step.attribute->array && step.index >= 0) {
            std::vector<int>& indices = elements_[prefix];
            // Elements mostly come in ascending order: then this appends.
            auto at = std::lower_bound(indices.begin(), indices.end(), step.index);
            if (at == indices.end() || *at != step.index) indices.insert(at, step.index);
        }
        prefix.steps.back().index = step.index;
    }
}

const std::vector<int>& Node::existingElements(const PlugKey& arrayKey) const {
    static const std::vector<int> kNone;
    if (arrayKey.empty()) return kNone;
    auto it = elements_.find(arrayKey);
    if (arrayKey.steps.back().index >= 0) {
        // An element's key stands for its array.
        PlugKey whole = arrayKey;
        whole.steps.back().index = -1;
        it = elements_.find(whole);
    }
    return it == elements_.end() ? kNone : it->second;
}

std::vector<int> Node::elementIndices(const PlugKey& arrayKey) const {
    return existingElements(arrayKey);
}

} // namespace k7r_standin
