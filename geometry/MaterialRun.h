// The mesh builder's record of one material's triangles after sorting,
// from which it fills the set's subsets.
#pragma once

#include <cstdint>

namespace k7r {

// A stretch of equal material in the builder's sorted triangle list.
struct MaterialRun {
    uint32_t firstTriangle = 0;
    uint32_t triangleCount = 0;
};

} // namespace k7r
