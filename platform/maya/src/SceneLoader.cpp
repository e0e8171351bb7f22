#include "SceneLoader.h"

#include "DynamicAttributeReader.h"
#include "Faults.h"
#include "SceneJsonChecks.h"
#include "SceneValueReader.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace k7r_standin {
namespace {

const char* const kUnits[] = {"mm", "cm", "m", "km", "in", "ft", "yd", "mi"};

// True when `candidate` lies above `node`. A node that has no children yet
// (every node the file creates) lies above nothing; otherwise each ancestor
// is looked at once, however often instancing reaches it.
bool isAncestor(const Node& candidate, const Node& node) {
    if (candidate.children.empty()) return false;
    std::vector<const Node*> todo{&node};
    std::unordered_set<const Node*> seen;
    while (!todo.empty()) {
        const Node* at = todo.back();
        todo.pop_back();
        for (const Node* parent : at->parents) {
            if (parent == &candidate) return true;
            if (seen.insert(parent).second) todo.push_back(parent);
        }
    }
    return false;
}

// Where a name is already taken: by any node for a dependency node, by a
// sibling for a DAG node (its siblings under any of its parents). A
// dependency node is refused unless it is the first node with its name, so a
// dependency node with this name, if any, is the first one.
bool nameTaken(const Scene& scene, const Node& node) {
    const std::vector<Node*>& sameName = scene.nodesNamed(node.name);
    if (!node.isDag()) return sameName.size() > 1;
    for (const Node* parent : node.parents) {
        const Node* sibling = scene.childNamed(*parent, node.name);
        if (sibling != nullptr && sibling != &node) return true;
    }
    return !sameName.empty() && !sameName.front()->isDag();
}

struct PlugToken {
    std::string name;
    int index = -1;
};

std::vector<PlugToken> splitPlugPath(const std::string& text, const std::string& path) {
    std::vector<PlugToken> tokens;
    size_t at = 0;
    while (true) {
        PlugToken token;
        size_t end = text.find_first_of(".[", at);
        token.name = text.substr(at, end - at);
        if (token.name.empty()) fail(path, "\"" + text + "\" is not a plug path");
        at = end;
        if (at != std::string::npos && text[at] == '[') {
            size_t close = text.find(']', at);
            std::string digits = text.substr(at + 1, close == std::string::npos ? 0 : close - at - 1);
            if (close == std::string::npos || digits.empty() || digits.size() > 9 ||
                !std::all_of(digits.begin(), digits.end(),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                fail(path, "\"" + text + "\" has a bad element index");
            }
            token.index = std::stoi(digits);
            at = close + 1;
        }
        tokens.push_back(token);
        if (at == std::string::npos || at == text.size()) break;
        if (text[at] != '.') fail(path, "\"" + text + "\" is not a plug path");
        ++at;
    }
    return tokens;
}

} // namespace

std::unique_ptr<Scene> SceneLoader::load(const SceneJson& document) {
    requireObject(document, "$");
    allowKeys(document, "$",
              {"format", "sceneName", "linearUnit", "workspace", "newScene", "nodes",
               "connections", "selection", "faults"});
    if (!document.contains("format")) fail("$", "missing \"format\"");
    if (requireInteger(document["format"], "$.format") != 1) fail("$.format", "only format 1 is known");
    const bool fresh = !document.contains("newScene") || requireBool(document["newScene"], "$.newScene");
    scene_ = fresh ? makeNewScene() : std::make_unique<Scene>();
    loadSettings(document);
    if (document.contains("nodes")) {
        requireArray(document["nodes"], "$.nodes");
        for (size_t i = 0; i < document["nodes"].size(); ++i) {
            loadNode(document["nodes"][i], element("$.nodes", i));
        }
    }
    loadDataBlocks();
    if (document.contains("connections")) loadConnections(document["connections"], "$.connections");
    if (document.contains("selection")) loadSelection(document["selection"], "$.selection");
    if (document.contains("faults")) loadFaults(document["faults"], "$.faults");
    return std::move(scene_);
}

void SceneLoader::loadSettings(const SceneJson& document) {
    SceneInfo& info = scene_->info;
    if (document.contains("sceneName")) {
        info.sceneName = requireString(document["sceneName"], "$.sceneName");
        info.hasSceneName = true;
    }
    if (document.contains("linearUnit")) {
        info.linearUnit = requireString(document["linearUnit"], "$.linearUnit");
        if (std::find(std::begin(kUnits), std::end(kUnits), info.linearUnit) == std::end(kUnits)) {
            fail("$.linearUnit", "expected mm, cm, m, km, in, ft, yd or mi");
        }
    }
    if (document.contains("workspace")) {
        const SceneJson& workspace = document["workspace"];
        requireObject(workspace, "$.workspace");
        allowKeys(workspace, "$.workspace", {"root", "sourceImages"});
        if (workspace.contains("root")) {
            info.workspaceRoot = requireString(workspace["root"], "$.workspace.root");
            info.hasWorkspaceRoot = true;
        }
        if (workspace.contains("sourceImages")) {
            info.sourceImages = requireString(workspace["sourceImages"], "$.workspace.sourceImages");
            info.hasSourceImages = true;
        }
    }
}

void SceneLoader::loadNode(const SceneJson& spec, const std::string& path) {
    requireObject(spec, path);
    allowKeys(spec, path,
              {"type", "name", "parent", "parents", "existing", "defaultNode", "underWorld",
               "attributes", "dynamic", "data"});
    Node& node = createOrFind(spec, path);
    loadParents(node, spec, path);
    if (nameTaken(*scene_, node)) fail(member(path, "name"), "the name \"" + node.name + "\" is taken");
    if (spec.contains("defaultNode")) {
        node.defaultNode = requireBool(spec["defaultNode"], member(path, "defaultNode"));
    }
    if (spec.contains("underWorld")) {
        if (!node.isDag()) fail(member(path, "underWorld"), "only DAG nodes live in an underworld");
        node.underWorld = requireBool(spec["underWorld"], member(path, "underWorld"));
    }
    if (spec.contains("dynamic")) loadDynamic(node, spec["dynamic"], member(path, "dynamic"));
    if (spec.contains("attributes")) loadAttributes(node, spec["attributes"], member(path, "attributes"));
    if (spec.contains("data")) loadData(node, spec["data"], member(path, "data"));
}

Node& SceneLoader::createOrFind(const SceneJson& spec, const std::string& path) {
    if (!spec.contains("type")) fail(path, "missing \"type\"");
    if (!spec.contains("name")) fail(path, "missing \"name\"");
    const std::string typeName = requireString(spec["type"], member(path, "type"));
    const NodeType* type = findNodeType(typeName);
    if (type == nullptr) fail(member(path, "type"), "unknown node type \"" + typeName + "\"");
    const std::string name = requireName(spec["name"], member(path, "name"));
    if (!spec.contains("existing") || !requireBool(spec["existing"], member(path, "existing"))) {
        return scene_->createNode(*type, name);
    }
    std::vector<Node*> found = scene_->findNodes(name);
    if (found.size() != 1) fail(member(path, "name"), "no single existing node \"" + name + "\"");
    if (found[0]->type != type) fail(member(path, "type"), "the existing node has another type");
    return *found[0];
}

void SceneLoader::loadParents(Node& node, const SceneJson& spec, const std::string& path) {
    if (spec.contains("parent") && spec.contains("parents")) {
        fail(path, "give \"parent\" or \"parents\", not both");
    }
    std::vector<std::pair<std::string, std::string>> references;  // reference, JSON path
    if (spec.contains("parent")) {
        references.push_back({requireString(spec["parent"], member(path, "parent")), member(path, "parent")});
    }
    if (spec.contains("parents")) {
        const std::string at = member(path, "parents");
        requireArray(spec["parents"], at);
        if (spec["parents"].empty()) fail(at, "expected at least one parent");
        for (size_t i = 0; i < spec["parents"].size(); ++i) {
            references.push_back({requireString(spec["parents"][i], element(at, i)), element(at, i)});
        }
    }
    if (!references.empty() && !node.isDag()) fail(path, "only DAG nodes have parents");
    for (const auto& [reference, at] : references) {
        Node& parent = resolveNode(reference, at);
        if (!parent.isDag()) fail(at, "\"" + reference + "\" is not a DAG node");
        if (&parent == &node || isAncestor(node, parent)) fail(at, "a node cannot be its own ancestor");
        if (std::find(node.parents.begin(), node.parents.end(), &parent) != node.parents.end()) {
            fail(at, "\"" + reference + "\" is a parent already");
        }
        scene_->addParent(node, parent);
    }
}

void SceneLoader::loadDynamic(Node& node, const SceneJson& list, const std::string& path) {
    requireArray(list, path);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = element(path, i);
        AttrPtr attribute = readDynamicAttribute(list[i], at);
        if (!node.addDynamic(attribute)) {
            fail(at, "the name " + attribute->longName + " or one of its names is taken on this node");
        }
        if (!list[i].contains("value")) continue;
        const SceneJson& value = list[i]["value"];
        const std::string valuePath = member(at, "value");
        PlugKey key = keyForAttribute(attribute.get());
        if (!attribute->array) {
            applyJsonValue(node, key, value, valuePath);
            continue;
        }
        requireArray(value, valuePath);
        for (size_t e = 0; e < value.size(); ++e) {
            key.steps.back().index = static_cast<int>(e);
            applyJsonValue(node, key, value[e], element(valuePath, e));
        }
    }
}

void SceneLoader::loadAttributes(Node& node, const SceneJson& values, const std::string& path) {
    requireObject(values, path);
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::string at = member(path, it.key());
        applyJsonValue(node, resolvePlug(node, it.key(), at), it.value(), at);
    }
}

void SceneLoader::loadData(Node& node, const SceneJson& data, const std::string& path) {
    if (!takesDataBlock(*node.type)) fail(path, "a " + node.type->name + " node takes no data block");
    pendingData_.push_back({&node, &data, path});
}

// Data blocks name other nodes, which may come later in the file.
void SceneLoader::loadDataBlocks() {
    for (const PendingData& pending : pendingData_) {
        pending.node->data = readDataBlock(*pending.node, *pending.data, pending.path, *this);
    }
}

Node& SceneLoader::referencedNode(const std::string& reference, const std::string& path) {
    return resolveNode(reference, path);
}

Node& SceneLoader::referencedPlug(const std::string& text, const std::string& path, PlugKey& key) {
    size_t dot = text.find('.');
    if (dot == std::string::npos) fail(path, "expected node.attribute");
    Node& node = resolveNode(text.substr(0, dot), path);
    key = resolvePlug(node, text.substr(dot + 1), path);
    if (!keyIsResolved(key)) fail(path, "an element index is missing on the way to this plug");
    return node;
}

void SceneLoader::loadConnections(const SceneJson& list, const std::string& path) {
    requireArray(list, path);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = element(path, i);
        if (!list[i].is_array() || list[i].size() != 2) fail(at, "expected [source, destination]");
        Node* ends[2] = {nullptr, nullptr};
        PlugKey keys[2];
        for (size_t side = 0; side < 2; ++side) {
            const std::string sidePath = element(at, side);
            ends[side] = &referencedPlug(requireString(list[i][side], sidePath), sidePath, keys[side]);
            if (keys[side].leaf()->array && keys[side].steps.back().index < 0) {
                fail(sidePath, "connect an element of the array: " + keys[side].leaf()->longName + "[i]");
            }
        }
        if (ends[0] == ends[1] && keys[0] == keys[1]) fail(at, "a plug cannot feed itself");
        if (!scene_->connect(*ends[0], keys[0], *ends[1], keys[1])) {
            fail(element(at, 1), "this plug has a source already");
        }
    }
}

void SceneLoader::loadSelection(const SceneJson& list, const std::string& path) {
    requireArray(list, path);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = element(path, i);
        DagPathNodes chosen;
        Node& node = resolveNode(requireString(list[i], at), at, &chosen);
        scene_->selection.push_back({&node, chosen});
    }
}

void SceneLoader::loadFaults(const SceneJson& list, const std::string& path) {
    requireArray(list, path);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = element(path, i);
        const std::string name = requireString(list[i], at);
        const std::string call = name.substr(0, name.find('@'));
        if (!isKnownFaultCall(call)) fail(at, "unknown host call \"" + call + "\"");
        if (name.find('@') != std::string::npos && name.size() == call.size() + 1) {
            fail(at, "an empty qualifier after @");
        }
        faults_.push_back(name);
    }
}

Node& SceneLoader::resolveNode(const std::string& reference, const std::string& path,
                               DagPathNodes* chosenPath) {
    std::vector<DagPathNodes> paths;
    std::vector<Node*> found = scene_->findNodes(reference, chosenPath != nullptr ? &paths : nullptr);
    if (found.empty()) fail(path, "no node \"" + reference + "\"");
    if (found.size() > 1) fail(path, "\"" + reference + "\" names more than one node");
    if (chosenPath != nullptr) *chosenPath = paths.empty() ? DagPathNodes() : paths.front();
    return *found[0];
}

PlugKey SceneLoader::resolvePlug(const Node& node, const std::string& plugPath,
                                 const std::string& path) {
    std::vector<PlugToken> tokens = splitPlugPath(plugPath, path);
    const AttrDef* attribute = node.findAttribute(tokens[0].name);
    if (attribute == nullptr) {
        fail(path, node.name + " has no attribute \"" + tokens[0].name + "\"");
    }
    PlugKey key = keyForAttribute(attribute);
    for (size_t t = 0; t < tokens.size(); ++t) {
        if (t > 0) {
            const AttrDef* parent = key.leaf();
            const AttrDef* child = nullptr;
            for (const AttrPtr& candidate : parent->children) {
                if (candidate->longName == tokens[t].name || candidate->shortName == tokens[t].name) {
                    child = candidate.get();
                }
            }
            if (child == nullptr) {
                fail(path, parent->longName + " has no child \"" + tokens[t].name + "\"");
            }
            key.steps.push_back({child, -1});
        }
        if (tokens[t].index >= 0) {
            if (!key.leaf()->array) fail(path, key.leaf()->longName + " is not an array");
            key.steps.back().index = tokens[t].index;
        }
    }
    return key;
}

} // namespace k7r_standin
