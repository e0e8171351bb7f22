// Tangents for normal-mapped materials: a tangent frame per vertex from
// positions, normals and texture coordinates.
#pragma once

#include <cstdint>

// Per-vertex tangent directions and handedness from positions, normals and
// one texture-coordinate set (Lengyel's method). out receives x, y, z, w per
// vertex; w is +1 or -1. The inputs are not changed.
void computeVertexTangents(uint32_t vertexCount, const float* positions, const float* normals,
                           const float* uv, uint32_t triangleCount, const uint32_t* indices,
                           float* out);
