// Which points a mesh reports: its rest points, or its deformed points while
// a skin cluster upstream of it deforms it. Internal to the stand-in.
#pragma once

#include "DataBlocks.h"

#include <vector>

namespace k7r_standin {

// The mesh's data block, or nullptr for a node without one.
const MeshData* meshDataOf(const Node* node);

// The first skin cluster met walking upstream from `mesh` over the scene's
// connections (depth-first, connections in creation order), or nullptr.
const Node* upstreamSkinCluster(const Node& mesh);

// The mesh's deformed points while its upstream skin cluster's envelope is
// not 0 and the file gave deformed points; its rest points otherwise.
const std::vector<Point3>& currentPoints(const Node& mesh, const MeshData& data);

} // namespace k7r_standin
