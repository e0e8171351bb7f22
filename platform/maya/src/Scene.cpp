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

// True when `path` ends with the names in `names` (last name last).
bool endsWith(const DagPathNodes& path, const std::vector<std::string>& names) {
    // The world has no name and never matches a component.
    if (names.size() + 1 > path.size()) return false;
    for (size_t i = 0; i < names.size(); ++i) {
        if (path[path.size() - 1 - i]->name != names[names.size() - 1 - i]) return false;
    }
    return true;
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
    pathsByName_.clear();
    for (const auto& node : nodes_) {
        if (!node->isDag() || node.get() == world_) continue;
        for (DagPathNodes& path : allPaths(*node)) {
            pathsByName_[node->name].push_back(std::move(path));
        }
    }
    pathsValid_ = true;
}

std::string Scene::partialPathName(const DagPathNodes& path) const {
    if (path.size() < 2) return std::string();
    indexPaths();
    const std::vector<DagPathNodes>& sameName = pathsByName_[path.back()->name];
    std::vector<std::string> suffix;
    for (size_t depth = 1; depth < path.size(); ++depth) {
        suffix.insert(suffix.begin(), path[path.size() - depth]->name);
        size_t matches = 0;
        for (const DagPathNodes& other : sameName) {
            if (other != path && endsWith(other, suffix)) ++matches;
        }
        if (matches == 0) {
            std::string text;
            for (const std::string& part : suffix) text += (text.empty() ? "" : "|") + part;
            return text;
        }
    }
    return fullPathName(path);
}

std::string Scene::displayName(const Node& node) const {
    return node.isDag() ? partialPathName(firstPath(node)) : node.name;
}

std::vector<Node*> Scene::findNodes(const std::string& reference,
                                    std::vector<DagPathNodes>* paths) const {
    std::vector<Node*> found;
    if (reference.find('|') == std::string::npos) {
        for (const auto& node : nodes_) {
            if (node.get() != world_ && node->name == reference) found.push_back(node.get());
        }
        if (paths != nullptr) {
            for (Node* node : found) {
                paths->push_back(node->isDag() ? firstPath(*node) : DagPathNodes());
            }
        }
        return found;
    }
    const bool fromWorld = reference[0] == '|';
    std::vector<std::string> names = splitPath(fromWorld ? reference.substr(1) : reference);
    indexPaths();
    auto it = pathsByName_.find(names.back());
    if (it == pathsByName_.end()) return found;
    for (const DagPathNodes& path : it->second) {
        if (!endsWith(path, names)) continue;
        if (fromWorld && path.size() != names.size() + 1) continue;
        if (std::find(found.begin(), found.end(), path.back()) == found.end()) {
            found.push_back(path.back());
        }
        if (paths != nullptr) paths->push_back(path);
    }
    return found;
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
