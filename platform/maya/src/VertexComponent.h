// One vertex of a mesh as a component object (what MItGeometry hands out and
// MFnSkinCluster::getWeights reads). Internal to the stand-in.
#pragma once

#include "Node.h"

namespace k7r_standin {

struct VertexComponent : SceneObject {
    VertexComponent(const Node* meshNode, int vertex) : mesh(meshNode), index(vertex) {}
    MFn::Type apiType() const override { return MFn::kMeshVertComponent; }

    const Node* mesh;
    int index;
};

} // namespace k7r_standin
