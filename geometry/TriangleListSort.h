#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BuilderTriangle.h"

namespace k7r {

// Sorts the triangles ascending by material, then by corners 0, 1 and 2,
// all four compared as unsigned 32-bit numbers. Triangles that agree in all
// four are alike, so the sorted list is the same whichever way it is sorted.
// A large list whose corners lie below vertexCount and that names few
// materials is sorted by counting, in time linear in its length.
void sortTriangleList(std::vector<BuilderTriangle>& triangles, uint32_t vertexCount);

} // namespace k7r
