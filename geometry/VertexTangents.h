// Tangents for normal-mapped materials: a tangent frame per vertex from
// positions, normals and texture coordinates.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BuilderTriangle.h"
#include "geometry/BuilderVertex.h"

namespace k7r {

// Per-vertex tangent directions and handedness from positions, normals and
// one texture-coordinate set (Lengyel's method). out receives x, y, z, w per
// vertex; w is +1 or -1. The inputs are not changed.
void computeVertexTangents(uint32_t vertexCount, const float* positions, const float* normals,
                           const float* uv, uint32_t triangleCount, const uint32_t* indices,
                           float* out);

// The same for the mesh builder's records, worked out in place: every
// vertex's tangent (direction and handedness) is replaced, from its
// position, normal and texture-coordinate set 0, bit for bit as
// computeVertexTangents gives it.
void computeVertexTangents(std::vector<BuilderVertex>& vertices,
                           const std::vector<BuilderTriangle>& triangles);

// The same for one triangle whose three corners are records of their own,
// corners[0] to corners[2], that no other triangle names.
void computeTriangleCornerTangents(BuilderVertex* corners);

} // namespace k7r
