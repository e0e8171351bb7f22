// The in-memory scene of the host stand-in: nodes in creation order (the
// world first), connections in creation order, the active selection and the
// scene settings. One scene is current at a time. Internal to the stand-in.
#pragma once

#include "Node.h"
#include "SceneInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace k7r_standin {

struct Connection {
    Node* source;
    PlugKey sourceKey;
    Node* destination;
    PlugKey destinationKey;
};

// A DAG path: the world, then each node down to the path's node.
using DagPathNodes = std::vector<Node*>;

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

    // DAG paths and names.
    DagPathNodes firstPath(const Node& node) const;
    std::vector<DagPathNodes> allPaths(const Node& node) const;
    static std::string fullPathName(const DagPathNodes& path);
    // The shortest "|"-joined suffix of the path that no other DAG path in
    // the scene ends with.
    std::string partialPathName(const DagPathNodes& path) const;
    // A node's name in messages and plug names: the partial path name of
    // its first path for DAG nodes, the name for others.
    std::string displayName(const Node& node) const;

    // Nodes named by `reference`: a short name, or a DAG path ("|a|b") or a
    // suffix of one ("a|b"). Paths that match come in `paths` (DAG only).
    std::vector<Node*> findNodes(const std::string& reference,
                                 std::vector<DagPathNodes>* paths = nullptr) const;
    // Every node with that short name, in creation order.
    const std::vector<Node*>& nodesNamed(const std::string& name) const;

    std::vector<SelectionItem> selection;
    SceneInfo info;

private:
    void indexPaths() const;
    void nameGroup(std::vector<const DagPathNodes*>& group, size_t depth) const;
    void descend(Node* node, const std::vector<std::string>& names, size_t next,
                 DagPathNodes& path, std::vector<DagPathNodes>& out) const;

    std::vector<std::shared_ptr<Node>> nodes_;
    Node* world_;
    std::vector<Connection> connections_;
    std::map<std::string, std::vector<Node*>> byName_;
    // Every DAG path and its partial path name; rebuilt after DAG edits.
    mutable std::vector<DagPathNodes> allDagPaths_;
    mutable std::map<DagPathNodes, std::string> partialNames_;
    mutable bool pathsValid_ = false;
};

// The current scene; a new scene (makeNewScene) until one is set.
Scene& currentScene();
// A scene as the host makes it on "new scene": the world and the default
// cameras persp, top, front and side.
std::unique_ptr<Scene> makeNewScene();
void setCurrentScene(std::unique_ptr<Scene> scene);

} // namespace k7r_standin
