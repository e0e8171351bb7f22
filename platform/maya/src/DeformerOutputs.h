// Which shapes a deformer feeds through its outputGeometry elements.
// Internal to the stand-in.
#pragma once

#include "Node.h"

namespace k7r_standin {

// The index k of the outputGeometry[k] that feeds `shape`, or -1.
long long outputIndexOf(const Node& deformer, const Node& shape);

// The shape outputGeometry[index] feeds, or nullptr.
const Node* outputShapeAt(const Node& deformer, unsigned int index);

} // namespace k7r_standin
