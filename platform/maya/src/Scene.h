// The in-memory scene of the host stand-in: nodes in creation order (the
// world first), connections in creation order, the active selection and the
// scene settings. One scene is current at a time. Internal to the stand-in.
//
// Every lookup a call makes per node or per connection is indexed: nodes by
// name, children by name, connections by node and by plug; DAG paths and
// their names come from a path tree built once after the DAG changes.
#pragma once

#include "DagPathTree.h"
#include "Node.h"
#include "SceneInfo.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace k7r_standin {

struct Connection {
    Node* source;
    PlugKey sourceKey;
    Node* destination;
    PlugKey destinationKey;
};

struct SelectionItem {
    Node* node;
    DagPathNodes path;  // empty for a dependency node
};

class Scene {
public:
    Scene();

    Node& world() const { return *world_; }
    const std::vector<std::shared_ptr<Node>>& nodes() const { return nodes_; }

    // Creates a node; a DAG node goes under the world until parented.
    Node& createNode(const NodeType& type, const std::string& name);
    // Adds `parent` to the child's parents (the first call replaces the
    // world) and the child to the parent's children.
    void addParent(Node& child, Node& parent);

    // Connects two resolved plugs; false when the destination already has a
    // source.
    bool connect(Node& source, const PlugKey& sourceKey, Node& destination,
                 const PlugKey& destinationKey);
    const std::vector<Connection>& connections() const { return connections_; }
    // The connections with the node at either end, in connection order.
    std::vector<const Connection*> connectionsOf(const Node& node) const;
    // The connection that feeds the plug, or nullptr.
    const Connection* sourceOf(const Node& node, const PlugKey& key) const;
    // The connections the plug feeds, in connection order.
    std::vector<const Connection*> destinationsOf(const Node& node, const PlugKey& key) const;

    // DAG paths and names. The tree stays valid (and keeps its nodes) for
    // as long as someone holds it, even after the DAG changes.
    std::shared_ptr<const DagPathTree> pathTree() const;
    DagPathNodes firstPath(const Node& node) const;
    static std::string fullPathName(const DagPathNodes& path);
    // The shortest "|"-joined suffix of the path that no other DAG path in
    // the scene ends with.
    std::string partialPathName(const DagPathNodes& path) const;
    // A node's name in messages and plug names: the partial path name of
    // its first path for DAG nodes, the name for others.
    std::string displayName(const Node& node) const;

    // Nodes named by `reference`: a short name, or a DAG path ("|a|b") or a
    // suffix of one ("a|b"). With `paths`, a path to each match (its first
    // path, or the first path of the match's topmost named node followed by
    // the names; DAG only).
    std::vector<Node*> findNodes(const std::string& reference,
                                 std::vector<DagPathNodes>* paths = nullptr) const;
    // Every node with that short name, in creation order.
    const std::vector<Node*>& nodesNamed(const std::string& name) const;
    // The child of `parent` with that name (the first one registered when a
    // file breaks the rule that siblings have different names), or nullptr.
    Node* childNamed(const Node& parent, const std::string& name) const;

    std::vector<SelectionItem> selection;
    SceneInfo info;

private:
    struct PlugEnd {
        const Node* node;
        PlugKey key;
        bool operator==(const PlugEnd& other) const {
            return node == other.node && key == other.key;
        }
    };
    struct PlugEndHash {
        std::size_t operator()(const PlugEnd& end) const;
    };
    // The connections at one plug, as indices into connections_.
    struct PlugLinks {
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t source = kNone;
        std::vector<std::size_t> destinations;
    };
    struct ChildKey {
        const Node* parent;
        std::string_view name;
        bool operator==(const ChildKey& other) const {
            return parent == other.parent && name == other.name;
        }
    };
    struct ChildKeyHash {
        std::size_t operator()(const ChildKey& key) const;
    };

    void registerChild(const Node& parent, Node& child);
    void unregisterChild(const Node& parent, const Node& child);
    std::vector<const Connection*> connectionsAt(const std::vector<std::size_t>& indices) const;

    std::vector<std::shared_ptr<Node>> nodes_;
    Node* world_;
    std::vector<Connection> connections_;
    std::unordered_map<const Node*, std::vector<std::size_t>> nodeConnections_;
    std::unordered_map<PlugEnd, PlugLinks, PlugEndHash> plugLinks_;
    std::unordered_map<std::string, std::vector<Node*>> byName_;
    std::unordered_map<ChildKey, Node*, ChildKeyHash> children_;
    // Built on first use after the DAG changed.
    mutable std::shared_ptr<const DagPathTree> pathTree_;
};

// The current scene; a new scene (makeNewScene) until one is set.
Scene& currentScene();
// A scene as the host makes it on "new scene": the world and the default
// cameras persp, top, front and side.
std::unique_ptr<Scene> makeNewScene();
void setCurrentScene(std::unique_ptr<Scene> scene);

} // namespace k7r_standin
