/*
 * Keeps the current scene and the indexes over its nodes and connections. Nodes are owned in
 * nodes_ and nothing here removes them, so the raw Node pointers in byName_, children_ and the
 * connections stay valid. The plug and node indexes refer to connections by their position in
 * connections_. DAG changes drop the cached path tree, which the next pathTree() call rebuilds,
 * and a replaced scene is kept alive instead of freed.
 */
#include "Scene.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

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

std::vector<std::string> splitPath(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        // "a||b" gives {"a", "", "b"}; when no bar is left, substr takes the rest, so the last
        // part is pushed before the loop ends.
        size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

std::size_t mix(std::size_t seed, std::size_t value) {
    // The shifts make the result depend on the order in which values are folded in, so steps in a
    // different order usually hash apart.
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace

std::size_t Scene::PlugEndHash::operator()(const PlugEnd& end) const {
    std::size_t seed = std::hash<const void*>()(end.node);
    for (const PlugStep& step : end.key.steps) {
        seed = mix(seed, std::hash<const void*>()(step.attribute));
        // An index of -1 becomes the largest size_t, which keeps hashing consistent with PlugStep
        // equality.
        seed = mix(seed, static_cast<std::size_t>(step.index));
    }
    return seed;
}

std::size_t Scene::ChildKeyHash::operator()(const ChildKey& key) const {
    // The name is a view into the child's own name string, so that name must not change while the
    // child is registered.
    return mix(std::hash<const void*>()(key.parent), std::hash<std::string_view>()(key.name));
}

Scene::Scene() {
    // The world is always nodes_[0], has an empty name and is never entered in byName_.
    nodes_.push_back(std::make_shared<Node>(worldNodeType(), ""));
    world_ = nodes_.back().get();
    world_->defaultNode = true;
}

Node& Scene::createNode(const NodeType& type, const std::string& name) {
    nodes_.push_back(std::make_shared<Node>(type, name));
    Node& node = *nodes_.back();
    // Duplicate names are allowed here, and each name's list keeps creation order.
    byName_[name].push_back(&node);
    if (type.dag) {
        node.parents.push_back(world_);
        world_->children.push_back(&node);
        registerChild(*world_, node);
        pathTree_.reset();
    }
    return node;
}

void Scene::addParent(Node& child, Node& parent) {
    // Only the first real parent replaces the world; later calls add further parents and keep the
    // existing ones.
    if (child.parents.size() == 1 && child.parents[0] == world_) {
        // Nodes are parented right after they are made: look from the end.
        auto& top = world_->children;
        auto at = std::find(top.rbegin(), top.rend(), &child);
        // next(at).base() is the forward iterator to the element the reverse iterator points at.
        if (at != top.rend()) top.erase(std::next(at).base());
        unregisterChild(*world_, child);
        child.parents.clear();
    }
    child.parents.push_back(&parent);
    parent.children.push_back(&child);
    registerChild(parent, child);
    pathTree_.reset();
}

// The first child registered under a name keeps it; a second one is the
// loader's to refuse.
void Scene::registerChild(const Node& parent, Node& child) {
    children_.emplace(ChildKey{&parent, child.name}, &child);
}

void Scene::unregisterChild(const Node& parent, const Node& child) {
    auto it = children_.find(ChildKey{&parent, child.name});
    // Erases only when this child holds the entry, so removing a sibling that lost a duplicate
    // name leaves the first one registered.
    if (it != children_.end() && it->second == &child) children_.erase(it);
}

Node* Scene::childNamed(const Node& parent, const std::string& name) const {
    auto it = children_.find(ChildKey{&parent, name});
    return it == children_.end() ? nullptr : it->second;
}

bool Scene::connect(Node& source, const PlugKey& sourceKey, Node& destination,
                    const PlugKey& destinationKey) {
    // The entry is made even when the call then fails; `into` survives the second operator[] below
    // because unordered_map insertion never moves elements.
    PlugLinks& into = plugLinks_[PlugEnd{&destination, destinationKey}];
    if (into.source != PlugLinks::kNone) return false;
    const std::size_t index = connections_.size();
    source.addElements(sourceKey);
    destination.addElements(destinationKey);
    // push_back can reallocate, so Connection pointers handed out earlier are valid only until the
    // next successful connect.
    connections_.push_back({&source, sourceKey, &destination, destinationKey});
    into.source = index;
    plugLinks_[PlugEnd{&source, sourceKey}].destinations.push_back(index);
    nodeConnections_[&source].push_back(index);
    if (&destination != &source) nodeConnections_[&destination].push_back(index);
    return true;
}

std::vector<const Connection*> Scene::connectionsAt(const std::vector<std::size_t>& indices) const {
    std::vector<const Connection*> out;
    out.reserve(indices.size());
    for (std::size_t index : indices) out.push_back(&connections_[index]);
    return out;
}

std::vector<const Connection*> Scene::connectionsOf(const Node& node) const {
    auto it = nodeConnections_.find(&node);
    return it == nodeConnections_.end() ? std::vector<const Connection*>()
                                        : connectionsAt(it->second);
}

const Connection* Scene::sourceOf(const Node& node, const PlugKey& key) const {
    auto it = plugLinks_.find(PlugEnd{&node, key});
    // An entry may exist with no source, for example a plug that only feeds others.
    if (it == plugLinks_.end() || it->second.source == PlugLinks::kNone) return nullptr;
    return &connections_[it->second.source];
}

std::vector<const Connection*> Scene::destinationsOf(const Node& node, const PlugKey& key) const {
    auto it = plugLinks_.find(PlugEnd{&node, key});
    return it == plugLinks_.end() ? std::vector<const Connection*>()
                                  : connectionsAt(it->second.destinations);
}

std::shared_ptr<const DagPathTree> Scene::pathTree() const {
    // The tree is built lazily; callers that kept the old pointer go on using the old tree.
    if (!pathTree_) pathTree_ = std::make_shared<const DagPathTree>(*world_, nodes_);
    return pathTree_;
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

std::string Scene::fullPathName(const DagPathNodes& path) {
    std::string text;
    // Starting at 1 skips the world: {world, a, b} gives "|a|b", and a world-only path gives "".
    for (size_t i = 1; i < path.size(); ++i) text += "|" + path[i]->name;
    return text;
}

std::string Scene::partialPathName(const DagPathNodes& path) const {
    if (path.size() < 2) return std::string();
    std::shared_ptr<const DagPathTree> tree = pathTree();
    const DagPathEntry* entry = tree->find(path);
    // A path the tree does not hold falls back to its full name.
    return entry != nullptr ? DagPathTree::partialPathName(*entry) : fullPathName(path);
}

std::string Scene::displayName(const Node& node) const {
    if (!node.isDag()) return node.name;
    std::shared_ptr<const DagPathTree> tree = pathTree();
    const DagPathEntry* entry = tree->firstPathOf(node);
    return entry != nullptr ? DagPathTree::partialPathName(*entry) : node.name;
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
    // Siblings have different names, so from each node with the first name
    // the others lead down one way at most.
    const bool fromWorld = reference[0] == '|';
    const std::vector<std::string> names = splitPath(fromWorld ? reference.substr(1) : reference);
    std::unordered_set<const Node*> seen;
    for (Node* start : nodesNamed(names[0])) {
        if (!start->isDag()) continue;
        if (fromWorld && start->parents.front() != world_) continue;
        Node* end = start;
        for (size_t next = 1; end != nullptr && next < names.size(); ++next) {
            end = childNamed(*end, names[next]);
        }
        if (end == nullptr) continue;
        // Different starts can reach the same end, which is listed once; a path is still pushed
        // per start, so paths can outnumber the nodes returned.
        if (seen.insert(end).second) found.push_back(end);
        if (paths == nullptr) continue;
        DagPathNodes path = firstPath(*start);
        for (size_t next = 1; next < names.size(); ++next) {
            // Each lookup succeeds because the walk above reached a node along the same names.
            path.push_back(childNamed(*path.back(), names[next]));
        }
        paths->push_back(std::move(path));
    }
    return found;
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
    // Passing null empties the slot, so the next currentScene() builds a fresh scene.
    if (slot) retiredScenes().push_back(std::move(slot));
    slot = std::move(scene);
}

const SceneInfo& sceneInfo() { return currentScene().info; }

} // namespace k7r_standin
