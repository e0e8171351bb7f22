#include "DagPathTree.h"

#include <algorithm>

namespace k7r_standin {

DagPathTree::DagPathTree(Node& world, const std::vector<std::shared_ptr<Node>>& nodes)
    : nodes_(nodes) {
    build(world);
    nameAll();
}

// Top down, without recursion: a chain of nodes may be as deep as the scene
// is large.
void DagPathTree::build(Node& world) {
    std::unordered_map<std::string_view, unsigned> nameIds;
    DagPathEntry& root = addEntry(world, nullptr, nameIds);
    std::vector<DagPathEntry*> todo{&root};
    while (!todo.empty()) {
        DagPathEntry* at = todo.back();
        todo.pop_back();
        at->children.reserve(at->node->children.size());
        for (Node* child : at->node->children) {
            DagPathEntry& entry = addEntry(*child, at, nameIds);
            at->children.push_back(&entry);
            todo.push_back(&entry);
        }
    }
}

DagPathEntry& DagPathTree::addEntry(Node& node, DagPathEntry* parent,
                                    std::unordered_map<std::string_view, unsigned>& nameIds) {
    DagPathEntry& entry = entries_.emplace_back();
    entry.node = &node;
    entry.parent = parent;
    entry.length = parent == nullptr ? 0 : parent->length + 1;
    entry.firstOfNode = parent == nullptr ||
                        (parent->firstOfNode && node.parents.front() == parent->node);
    entry.nameId = nameIds.emplace(node.name, static_cast<unsigned>(nameIds.size())).first->second;
    NodePaths& paths = byNode_[&node];
    entry.nextOfNode = paths.head;
    paths.head = &entry;
    ++paths.count;
    if (entry.firstOfNode) paths.first = &entry;
    return entry;
}

// Paths are grouped by their last name; a group of more than one is split by
// the name before, and so on. A path alone in its group is named by the names
// compared so far; one that runs out of names keeps its full path name. Each
// path is looked at once per name of its partial path name.
void DagPathTree::nameAll() {
    std::vector<Pending> everything;
    everything.reserve(entries_.size());
    for (DagPathEntry& entry : entries_) {
        if (entry.parent != nullptr) everything.push_back({&entry, &entry});
    }
    Work work;
    work.emplace_back(std::move(everything), 0u);
    while (!work.empty()) {
        std::vector<Pending> group = std::move(work.back().first);
        const unsigned depth = work.back().second;
        work.pop_back();
        nameGroup(group, depth, work);
    }
}

void DagPathTree::nameGroup(std::vector<Pending>& group, unsigned depth, Work& work) {
    group.erase(std::remove_if(group.begin(), group.end(),
                               [](const Pending& p) { return p.cursor->parent == nullptr; }),
                group.end());
    std::sort(group.begin(), group.end(), [](const Pending& a, const Pending& b) {
        return a.cursor->nameId < b.cursor->nameId;
    });
    for (size_t start = 0; start < group.size();) {
        size_t end = start + 1;
        while (end < group.size() && group[end].cursor->nameId == group[start].cursor->nameId) {
            ++end;
        }
        if (end - start == 1) {
            group[start].path->partialLength = depth + 1;
        } else {
            std::vector<Pending> part(group.begin() + start, group.begin() + end);
            for (Pending& pending : part) pending.cursor = pending.cursor->parent;
            work.emplace_back(std::move(part), depth + 1);
        }
        start = end;
    }
}

const DagPathEntry* DagPathTree::firstPathOf(const Node& node) const {
    auto it = byNode_.find(&node);
    return it == byNode_.end() ? nullptr : it->second.first;
}

std::size_t DagPathTree::pathCount(const Node& node) const {
    auto it = byNode_.find(&node);
    return it == byNode_.end() ? 0 : it->second.count;
}

const DagPathEntry* DagPathTree::find(const DagPathNodes& nodes) const {
    if (nodes.empty()) return nullptr;
    auto it = byNode_.find(nodes.back());
    if (it == byNode_.end()) return nullptr;
    for (const DagPathEntry* entry = it->second.head; entry != nullptr; entry = entry->nextOfNode) {
        if (entry->length + 1 != nodes.size()) continue;
        const DagPathEntry* at = entry;
        size_t i = nodes.size();
        while (at != nullptr && at->node == nodes[i - 1]) {
            at = at->parent;
            --i;
        }
        if (at == nullptr) return entry;
    }
    return nullptr;
}

namespace {

// The last `count` names of the path joined with "|", with a leading "|"
// when `fromWorld`.
std::string joinNames(const DagPathEntry& path, unsigned count, bool fromWorld) {
    std::vector<const std::string*> names;
    names.reserve(count);
    size_t size = 0;
    for (const DagPathEntry* at = &path; names.size() < count; at = at->parent) {
        names.push_back(&at->node->name);
        size += at->node->name.size() + 1;
    }
    std::string text;
    text.reserve(size);
    for (size_t i = names.size(); i-- > 0;) {
        if (fromWorld || i + 1 < names.size()) text += '|';
        text += *names[i];
    }
    return text;
}

} // namespace

std::string DagPathTree::fullPathName(const DagPathEntry& path) {
    return joinNames(path, path.length, true);
}

std::string DagPathTree::partialPathName(const DagPathEntry& path) {
    if (path.partialLength == 0) return fullPathName(path);
    return joinNames(path, path.partialLength, false);
}

DagPathNodes DagPathTree::nodesOf(const DagPathEntry& path) {
    DagPathNodes nodes(path.length + 1);
    const DagPathEntry* at = &path;
    for (size_t i = nodes.size(); i-- > 0; at = at->parent) nodes[i] = at->node;
    return nodes;
}

} // namespace k7r_standin
