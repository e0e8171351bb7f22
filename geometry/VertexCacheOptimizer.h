// Vertex-cache optimisation: a triangle order for each material subset that
// reuses the graphics hardware's vertex cache well.
#pragma once

#include <cstdint>

namespace k7r {

// Reorders triangleCount triangles (three entries each, vertex numbers in
// [firstVertex, firstVertex + vertexCount)) for a 64-entry vertex cache and
// writes them, corners unchanged, to output. Each step takes the triangle of
// highest score, the earliest of equal ones.
void optimizeVertexCache(uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount,
                         const uint16_t* input, uint16_t* output);
void optimizeVertexCache(uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount,
                         const uint32_t* input, uint32_t* output);

} // namespace k7r
