// Every DAG path of a scene, as a tree: the world's entry, below it one entry
// per path through each child, and so on (an instanced node has one entry per
// path). Built once after the DAG changes; MDagPath and MItDag hold entries,
// so a path costs one pointer, its parent path is one step away and two paths
// of one tree are equal when their entries are. Each entry also carries the
// length of its partial path name. Internal to the stand-in.
#pragma once

#include "Node.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace k7r_standin {

// A DAG path: the world, then each node down to the path's node.
using DagPathNodes = std::vector<Node*>;

struct DagPathEntry {
    Node* node = nullptr;
    const DagPathEntry* parent = nullptr;  // nullptr for the world's entry
    unsigned length = 0;                   // nodes below the world
    std::vector<const DagPathEntry*> children;  // in the node's child order
    // How many names, from the end, make the partial path name; 0 when only
    // the full path name is unique.
    unsigned partialLength = 0;
    const DagPathEntry* nextOfNode = nullptr;  // the node's next path, in no set order
    bool firstOfNode = false;  // through the first parent at every level
    unsigned nameId = 0;       // equal for equal node names
};

class DagPathTree {
public:
    DagPathTree(Node& world, const std::vector<std::shared_ptr<Node>>& nodes);
    DagPathTree(const DagPathTree&) = delete;
    DagPathTree& operator=(const DagPathTree&) = delete;

    const DagPathEntry& world() const { return entries_.front(); }
    // The node's first path: through the first parent at every level.
    const DagPathEntry* firstPathOf(const Node& node) const;
    std::size_t pathCount(const Node& node) const;
    // The entry of the path through exactly these nodes (the world first).
    const DagPathEntry* find(const DagPathNodes& nodes) const;

    // "|group1|pCube1"; the world's is empty.
    static std::string fullPathName(const DagPathEntry& path);
    // The shortest "|"-joined end of the full path that no other path of the
    // tree ends with.
    static std::string partialPathName(const DagPathEntry& path);
    static DagPathNodes nodesOf(const DagPathEntry& path);

private:
    struct NodePaths {
        const DagPathEntry* first = nullptr;
        const DagPathEntry* head = nullptr;
        std::size_t count = 0;
    };
    // One path waiting to be named; `cursor` is the entry whose node's name
    // is compared next.
    struct Pending {
        DagPathEntry* path;
        const DagPathEntry* cursor;
    };

    using Work = std::vector<std::pair<std::vector<Pending>, unsigned>>;

    void build(Node& world);
    DagPathEntry& addEntry(Node& node, DagPathEntry* parent,
                           std::unordered_map<std::string_view, unsigned>& nameIds);
    void nameAll();
    static void nameGroup(std::vector<Pending>& group, unsigned depth, Work& work);

    std::deque<DagPathEntry> entries_;
    std::unordered_map<const Node*, NodePaths> byNode_;
    // Paths keep their nodes alive, whatever happens to the scene.
    std::vector<std::shared_ptr<Node>> nodes_;
};

} // namespace k7r_standin
