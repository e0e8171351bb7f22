// Reads and checks the data block of a node from its scene-file JSON.
// References to other nodes are resolved through the loader, after all nodes
// of the file exist. Internal to the stand-in.
#pragma once

#include "DataBlocks.h"
#include "SceneFileError.h"

#include <memory>
#include <string>

namespace k7r_standin {

// True when nodes of this type take a data block.
bool takesDataBlock(const NodeType& type);

// Throws SceneFileError.
std::shared_ptr<NodeData> readDataBlock(const Node& node, const SceneJson& data,
                                        const std::string& path, ReferenceResolver& resolver);

} // namespace k7r_standin
