// The part of an indexed triangle set that one material covers.
#pragma once

#include <cstdint>

namespace k7r {

// One material's range of an indexed triangle set.
struct TriangleSubset {
    uint32_t firstVertex = 0;  // smallest vertex number used by the subset
    uint32_t numVertices = 0;  // largest used vertex number - smallest + 1
    uint32_t firstIndex = 0;   // first entry in the index buffer (a multiple of 3)
    uint32_t numIndices = 0;   // three per triangle
};

} // namespace k7r
