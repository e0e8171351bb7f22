// The triangle record the mesh builder collects, before welding renumbers
// its corners.
#pragma once

#include <cstdint>

namespace k7r {

// One triangle for the mesh builder: three vertex numbers and a material.
struct BuilderTriangle {
    uint32_t indices[3] = {};
    // Ordered as an unsigned number: a negative material sorts last.
    int32_t material = 0;
};

} // namespace k7r
