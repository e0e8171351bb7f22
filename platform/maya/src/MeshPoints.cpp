#include "MeshPoints.h"

#include "NodeValues.h"
#include "Scene.h"

#include <set>

namespace k7r_standin {
namespace {

const Node* findSkinUpstream(const Node& node, std::set<const Node*>& seen) {
    if (!seen.insert(&node).second) return nullptr;
    if (node.apiType() == MFn::kSkinClusterFilter) return &node;
    for (const Connection& connection : currentScene().connections()) {
        if (connection.destination != &node) continue;
        if (const Node* found = findSkinUpstream(*connection.source, seen)) return found;
    }
    return nullptr;
}

} // namespace

const MeshData* meshDataOf(const Node* node) {
    return node != nullptr ? dynamic_cast<const MeshData*>(node->data.get()) : nullptr;
}

const Node* upstreamSkinCluster(const Node& mesh) {
    std::set<const Node*> seen;
    return findSkinUpstream(mesh, seen);
}

const std::vector<Point3>& currentPoints(const Node& mesh, const MeshData& data) {
    if (data.deformedPoints.empty()) return data.points;
    const Node* skin = upstreamSkinCluster(mesh);
    const bool deformed = skin != nullptr && numberAt(*skin, "envelope") != 0.0;
    return deformed ? data.deformedPoints : data.points;
}

} // namespace k7r_standin
