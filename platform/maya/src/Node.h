// One node of the scene: its type, name, attributes (the type's static ones,
// then the node's dynamic ones), stored values, existing array elements, DAG
// links and flags, and the data block of types that carry more than plain
// attributes. Internal to the stand-in.
#pragma once

#include "NodeType.h"
#include "PlugKey.h"
#include "SceneObject.h"

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <string>
#include <vector>

namespace k7r_standin {

// Geometry, animation and other data that the node type keeps beside its
// attributes (mesh, curve, skin weights, anim keys, clips, characters).
struct NodeData {
    virtual ~NodeData() = default;
};

struct Node : SceneObject {
    Node(const NodeType& nodeType, std::string nodeName);

    MFn::Type apiType() const override { return type->type; }
    bool isDag() const { return type->dag; }

    // Top-level attributes, static then dynamic, and the same with every
    // compound's children after their parent (the host's attribute order).
    const std::vector<AttrPtr>& topLevelAttributes() const;
    const std::vector<const AttrDef*>& allAttributes() const;
    bool isDynamic(const AttrDef* attribute) const;
    // Adds a dynamic attribute. False when a name clashes.
    bool addDynamic(const AttrPtr& attribute);
    // The attribute with that long or short name (children included).
    const AttrDef* findAttribute(const std::string& name) const;
    // The shared handle of one of this node's attributes.
    std::shared_ptr<AttrDef> handleOf(const AttrDef* attribute) const;

    // The value of a resolved plug: the stored one, else the default. A
    // reference, not a copy: copying a value that holds text can fail for
    // want of memory, and the library's variant copy does not survive that
    // in optimised builds (the allocation-failure tests reach it).
    const Value& value(const PlugKey& key) const;
    void setValue(const PlugKey& key, Value value);
    // Marks every array element on the way to `key` as existing.
    void addElements(const PlugKey& key);
    // Logical indices of the existing elements of the array plug `arrayKey`
    // (its last step has no index), ascending.
    std::vector<int> elementIndices(const PlugKey& arrayKey) const;
    // The same without a copy: valid until elements are added.
    const std::vector<int>& existingElements(const PlugKey& arrayKey) const;

    const NodeType* type;
    std::string name;
    bool defaultNode = false;
    bool underWorld = false;
    std::vector<Node*> parents;   // DAG parents, the world for top-level nodes
    std::vector<Node*> children;  // DAG children in parenting order
    std::shared_ptr<NodeData> data;

private:
    struct TypeAttributes;
    static const TypeAttributes& attributesOf(const NodeType& nodeType);

    // The type's attributes and their names, shared by every node of the type.
    const TypeAttributes* static_;
    // Empty until a dynamic attribute is added; then the static attributes
    // and the dynamic ones.
    std::vector<AttrPtr> attributes_;
    std::vector<const AttrDef*> flat_;
    std::unordered_map<std::string_view, const AttrDef*> dynamicByName_;
    std::map<PlugKey, Value> values_;
    // Existing elements by array plug (no index on its last step), ascending.
    std::map<PlugKey, std::vector<int>> elements_;
};

} // namespace k7r_standin
