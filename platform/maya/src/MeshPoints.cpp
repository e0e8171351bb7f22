#include "MeshPoints.h"

#include "NodeValues.h"
#include "Scene.h"

#include <unordered_set>
#include <vector>

namespace k7r_standin {

const MeshData* meshDataOf(const Node* node) {
    return node != nullptr ? dynamic_cast<const MeshData*>(node->data.get()) : nullptr;
}

// Depth-first against the direction of the connections, each node's
// connections in creation order, each node once. The nodes still to visit
// are kept in a list: a chain of connections may be as long as the scene is
// large.
const Node* upstreamSkinCluster(const Node& mesh) {
    const Scene& scene = currentScene();
    std::vector<const Node*> pending{&mesh};
    std::unordered_set<const Node*> seen;
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (!seen.insert(node).second) continue;
        if (node->apiType() == MFn::kSkinClusterFilter) return node;
        const std::vector<const Connection*> connections = scene.connectionsOf(*node);
        for (auto it = connections.rbegin(); it != connections.rend(); ++it) {
            if ((*it)->destination == node) pending.push_back((*it)->source);
        }
    }
    return nullptr;
}

const std::vector<Point3>& currentPoints(const Node& mesh, const MeshData& data) {
    if (data.deformedPoints.empty()) return data.points;
    const Node* skin = upstreamSkinCluster(mesh);
    const bool deformed = skin != nullptr && numberAt(*skin, "envelope") != 0.0;
    return deformed ? data.deformedPoints : data.points;
}

} // namespace k7r_standin
