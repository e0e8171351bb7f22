#include "Scene.h"

#include <algorithm>

namespace k7r_standin {
namespace {

std::unique_ptr<Scene>& sceneSlot() {
    static std::unique_ptr<Scene> scene;
    return scene;
}

// Scenes that were replaced stay alive until the process ends: handles the
// plug-in or a test still holds keep referring to valid nodes.
std::vector<std::unique_ptr<Scene>>& retiredScenes() {
    static std::vector<std::unique_ptr<Scene>> scenes;
    return scenes;
}

void collectPaths(Node* node, DagPathNodes& below, std::vector<DagPathNodes>& out) {
    below.push_back(node);
    if (node->parents.empty()) {
        out.emplace_back(below.rbegin(), below.rend());
    } else {
        for (Node* parent : node->parents) collectPaths(parent, below, out);
    }
    below.pop_back();
}

std::vector<std::string> splitPath(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

} // namespace

Scene::Scene() {
    nodes_.push_back(std::make_shared<Node>(worldNodeType(), ""));
    world_ = nodes_.back().get();
    world_->defaultNode = true;
}

Node& Scene::createNode(const NodeType& type, const std::string& name) {
    nodes_.push_back(std::make_shared<Node>(type, name));
    Node& node = *nodes_.back();
    byName_[name].push_back(&node);
    if (type.dag) {
        node.parents.push_back(world_);
        world_->children.push_back(&node);
    }
    pathsValid_ = false;
    return node;
}

void Scene::addParent(Node& child, Node& parent) {
    if (child.parents.size() == 1 && child.parents[0] == world_) {
        auto& top = world_->children;
        top.erase(std::remove(top.begin(), top.end(), &child), top.end());
        child.parents.clear();
    }
    child.parents.push_back(&parent);
    parent.children.push_back(&child);
    pathsValid_ = false;
}

bool Scene::connect(Node& source, const PlugKey& sourceKey, Node& destination,
                    const PlugKey& destinationKey) {
    for (const Connection& existing : connections_) {
        if (existing.destination == &destination && existing.destinationKey == destinationKey) {
            return false;
        }
    }
    source.addElements(sourceKey);
    destination.addElements(destinationKey);
    connections_.push_back({&source, sourceKey, &destination, destinationKey});
    return true;
}

DagPathNodes Scene::firstPath(const Node& node) const {
    DagPathNodes path;
    for (const Node* at = &node; at != nullptr;
         at = at->parents.empty() ? nullptr : at->parents[0]) {
        path.push_back(const_cast<Node*>(at));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<DagPathNodes> Scene::allPaths(const Node& node) const {
    std::vector<DagPathNodes> out;
    DagPathNodes below;
    collectPaths(const_cast<Node*>(&node), below, out);
    return out;
}

std::string Scene::fullPathName(const DagPathNodes& path) {
    std::string text;
    for (size_t i = 1; i < path.size(); ++i) text += "|" + path[i]->name;
    return text;
}

void Scene::indexPaths() const {
    if (pathsValid_) return;
    allDagPaths_.clear();
    partialNames_.clear();
    for (const auto& node : nodes_) {
        if (!node->isDag() || node.get() == world_) continue;
        for (DagPathNodes& path : allPaths(*node)) allDagPaths_.push_back(std::move(path));
    }
    std::vector<const DagPathNodes*> everything;
    for (const DagPathNodes& path : allDagPaths_) everything.push_back(&path);
    nameGroup(everything, 0);
    pathsValid_ = true;
}

// `group` holds the paths that end with the same `depth` names. Split them by
// the name before those; a path alone in its part is named by its last
// depth + 1 names. A path with no name left is named by its full path.
void Scene::nameGroup(std::vector<const DagPathNodes*>& group, size_t depth) const {
    std::map<std::string, std::vector<const DagPathNodes*>> parts;
    for (const DagPathNodes* path : group) {
        if (path->size() - 1 == depth) {
            partialNames_[*path] = fullPathName(*path);
        } else {
            parts[(*path)[path->size() - 1 - depth]->name].push_back(path);
        }
    }
    for (auto& [name, part] : parts) {
        if (part.size() > 1) {
            nameGroup(part, depth + 1);
            continue;
        }
        const DagPathNodes& path = *part[0];
        std::string text;
        for (size_t i = path.size() - 1 - depth; i < path.size(); ++i) {
            text += (text.empty() ? "" : "|") + path[i]->name;
        }
        partialNames_[path] = text;
    }
}

std::string Scene::partialPathName(const DagPathNodes& path) const {
    if (path.size() < 2) return std::string();
    indexPaths();
    auto it = partialNames_.find(path);
    return it != partialNames_.end() ? it->second : fullPathName(path);
}

std::string Scene::displayName(const Node& node) const {
    return node.isDag() ? partialPathName(firstPath(node)) : node.name;
}

std::vector<Node*> Scene::findNodes(const std::string& reference,
                                    std::vector<DagPathNodes>* paths) const {
    std::vector<Node*> found;
    if (reference.find('|') == std::string::npos) {
        found = nodesNamed(reference);
        if (paths != nullptr) {
            for (Node* node : found) {
                paths->push_back(node->isDag() ? firstPath(*node) : DagPathNodes());
            }
        }
        return found;
    }
    const bool fromWorld = reference[0] == '|';
    const std::vector<std::string> names = splitPath(fromWorld ? reference.substr(1) : reference);
    std::vector<DagPathNodes> matches;
    for (Node* start : nodesNamed(names[0])) {
        if (!start->isDag()) continue;
        for (DagPathNodes path : allPaths(*start)) {
            if (fromWorld && path.size() != 2) continue;
            descend(start, names, 1, path, matches);
        }
    }
    for (DagPathNodes& path : matches) {
        if (std::find(found.begin(), found.end(), path.back()) == found.end()) {
            found.push_back(path.back());
        }
        if (paths != nullptr) paths->push_back(std::move(path));
    }
    return found;
}

// Follows `names[next..]` down from `node`, whose path is `path`.
void Scene::descend(Node* node, const std::vector<std::string>& names, size_t next,
                    DagPathNodes& path, std::vector<DagPathNodes>& out) const {
    if (next == names.size()) {
        out.push_back(path);
        return;
    }
    for (Node* child : node->children) {
        if (child->name != names[next]) continue;
        path.push_back(child);
        descend(child, names, next + 1, path, out);
        path.pop_back();
    }
}

const std::vector<Node*>& Scene::nodesNamed(const std::string& name) const {
    static const std::vector<Node*> kNone;
    auto it = byName_.find(name);
    return it == byName_.end() ? kNone : it->second;
}

Scene& currentScene() {
    std::unique_ptr<Scene>& scene = sceneSlot();
    if (!scene) scene = makeNewScene();
    return *scene;
}

void setCurrentScene(std::unique_ptr<Scene> scene) {
    std::unique_ptr<Scene>& slot = sceneSlot();
    if (slot) retiredScenes().push_back(std::move(slot));
    slot = std::move(scene);
}

const SceneInfo& sceneInfo() { return currentScene().info; }

} // namespace k7r_standin
