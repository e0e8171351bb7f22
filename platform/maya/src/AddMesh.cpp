// Meshes (with their shading group, joints and skin cluster) added to the
// current scene from flat arrays instead of a scene file.
#include <k7r_standin/StandIn.h>

#include "DataBlocks.h"
#include "Scene.h"
#include "TypeTable.h"
#include "ValueConversion.h"

#include <algorithm>
#include <string>

namespace k7r_standin {
namespace {

bool hasRepeats(const int* first, const int* last) {
    if (last - first <= 8) {
        for (const int* a = first; a != last; ++a) {
            if (std::find(a + 1, last, *a) != last) return true;
        }
        return false;
    }
    std::vector<int> sorted(first, last);
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

// The first of `ids` outside [low, limit), or ids.size() when all lie in it
// (low is 0, or -1 where -1 stands for none).
size_t firstOutside(const std::vector<int>& ids, int low, size_t limit) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] < low || (ids[i] >= 0 && static_cast<size_t>(ids[i]) >= limit)) return i;
    }
    return ids.size();
}

std::string checkPolygons(const MeshSpec& mesh) {
    size_t corners = 0;
    for (size_t p = 0; p < mesh.polygonSizes.size(); ++p) {
        if (mesh.polygonSizes[p] < 3) return "polygonSizes[" + std::to_string(p) + "]: a polygon needs at least 3 vertices";
        corners += static_cast<size_t>(mesh.polygonSizes[p]);
    }
    if (corners != mesh.polygonVertices.size()) {
        return "polygonVertices: expected " + std::to_string(corners) + " ids, the sum of polygonSizes";
    }
    const size_t bad = firstOutside(mesh.polygonVertices, 0, mesh.points.size());
    if (bad != corners) return "polygonVertices[" + std::to_string(bad) + "]: index out of range";
    const int* first = mesh.polygonVertices.data();
    for (size_t p = 0; p < mesh.polygonSizes.size(); first += mesh.polygonSizes[p], ++p) {
        if (hasRepeats(first, first + mesh.polygonSizes[p])) {
            return "polygonSizes[" + std::to_string(p) + "]: a polygon uses a vertex twice";
        }
    }
    return std::string();
}

// Per-corner ids of an optional attribute: absent together with its values,
// else one per corner in [low, count).
std::string checkCornerIds(const char* key, const char* valuesKey, const std::vector<int>& ids, size_t count,
                           int low, size_t corners) {
    if (count == 0) return ids.empty() ? std::string() : std::string(key) + ": given without " + valuesKey;
    if (ids.size() != corners) return std::string(key) + ": expected one id per corner";
    const size_t bad = firstOutside(ids, low, count);
    return bad == ids.size() ? std::string() : std::string(key) + "[" + std::to_string(bad) + "]: index out of range";
}

std::string checkSpec(const MeshSpec& mesh) {
    if (mesh.name.empty()) return "a mesh needs a name";
    std::string problem = checkPolygons(mesh);
    const size_t corners = mesh.polygonVertices.size();
    if (problem.empty()) problem = checkCornerIds("normalIds", "normals", mesh.normalIds, mesh.normals.size(), 0, corners);
    if (problem.empty()) problem = checkCornerIds("uvIds", "uvs", mesh.uvIds, mesh.uvs.size(), -1, corners);
    if (!problem.empty()) return problem;
    if (mesh.influences < 0) return "influences: cannot be negative";
    if (mesh.weights.size() != mesh.points.size() * static_cast<size_t>(mesh.influences)) {
        return "weights: expected points x influences weights";
    }
    if (!mesh.deformedPoints.empty() && mesh.deformedPoints.size() != mesh.points.size()) {
        return "deformedPoints: expected one per point";
    }
    const std::vector<Node*>& named = currentScene().nodesNamed(mesh.shadingGroup);
    if (!mesh.shadingGroup.empty() && !named.empty() &&
        !typeDerivesFrom(named.front()->apiType(), MFn::kShadingEngine)) {
        return "shadingGroup: \"" + mesh.shadingGroup + "\" is not a shadingEngine";
    }
    return std::string();
}

// Flat per-corner ids split into one list per polygon.
FaceIndices perPolygon(const std::vector<int>& sizes, const std::vector<int>& ids) {
    FaceIndices faces(sizes.size());
    auto next = ids.begin();
    for (size_t p = 0; p < sizes.size(); ++p) {
        faces[p].assign(next, next + sizes[p]);
        next += sizes[p];
    }
    return faces;
}

std::shared_ptr<MeshData> meshData(const MeshSpec& spec, Node* shadingGroup) {
    auto mesh = std::make_shared<MeshData>();
    mesh->points = spec.points;
    mesh->faces = perPolygon(spec.polygonSizes, spec.polygonVertices);
    if (!spec.normals.empty()) {
        mesh->normals = spec.normals;
        mesh->faceNormals = perPolygon(spec.polygonSizes, spec.normalIds);
    }
    if (!spec.uvs.empty()) mesh->uvSets.push_back({"map1", spec.uvs, perPolygon(spec.polygonSizes, spec.uvIds)});
    if (shadingGroup != nullptr) mesh->shadingGroups.push_back(shadingGroup);
    mesh->faceShadingGroups.assign(spec.polygonSizes.size(), shadingGroup != nullptr ? 0 : -1);
    mesh->deformedPoints = spec.deformedPoints;
    return mesh;
}

Node* shadingGroupNamed(Scene& scene, const std::string& name) {
    if (name.empty()) return nullptr;
    const std::vector<Node*>& existing = scene.nodesNamed(name);
    return existing.empty() ? &scene.createNode(*findNodeType("shadingEngine"), name) : existing.front();
}

PlugKey elementKey(const Node& node, const char* attribute, int index) {
    PlugKey key = keyForAttribute(node.findAttribute(attribute));
    key.steps.back().index = index;
    return key;
}

// The joints (a chain) and the skin cluster that they drive and that feeds
// the shape.
void addSkin(Scene& scene, const MeshSpec& spec, Node& shape) {
    Node& skin = scene.createNode(*findNodeType("skinCluster"), spec.name + "_skin");
    auto weights = std::make_shared<SkinWeightData>();
    const size_t influences = static_cast<size_t>(spec.influences);
    for (size_t v = 0; v < spec.points.size(); ++v) {
        auto row = spec.weights.begin() + static_cast<std::ptrdiff_t>(v * influences);
        weights->weights.emplace_back(row, row + static_cast<std::ptrdiff_t>(influences));
    }
    skin.data = weights;
    const AttrDef* envelope = skin.findAttribute("envelope");
    Value stored;
    numberToValue(*envelope, spec.envelope, stored);
    skin.setValue(keyForAttribute(envelope), stored);
    Node* parent = nullptr;
    for (int i = 0; i < spec.influences; ++i) {
        Node& joint = scene.createNode(*findNodeType("joint"), spec.name + "_joint" + std::to_string(i));
        if (parent != nullptr) scene.addParent(joint, *parent);
        scene.connect(joint, elementKey(joint, "worldMatrix", 0), skin, elementKey(skin, "matrix", i));
        parent = &joint;
    }
    scene.connect(skin, elementKey(skin, "outputGeometry", 0), shape, keyForAttribute(shape.findAttribute("inMesh")));
}

} // namespace

bool addMesh(const MeshSpec& spec, std::string& error) {
    const std::string problem = checkSpec(spec);
    if (!problem.empty()) {
        error = (spec.name.empty() ? std::string("addMesh") : spec.name) + ": " + problem;
        return false;
    }
    Scene& scene = currentScene();
    Node* shadingGroup = shadingGroupNamed(scene, spec.shadingGroup);
    Node& transform = scene.createNode(*findNodeType("transform"), spec.name);
    Node& shape = scene.createNode(*findNodeType("mesh"), spec.name + "Shape");
    scene.addParent(shape, transform);
    shape.data = meshData(spec, shadingGroup);
    if (spec.influences > 0) addSkin(scene, spec, shape);
    return true;
}

} // namespace k7r_standin
