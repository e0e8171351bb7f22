// The vertex arrays of a mesh, chosen by its attribute flags, and the
// bounding sphere of its positions.
#pragma once

#include <cstdint>

#include "geometry/VertexAttributes.h"

namespace k7r {

class BoundingSphere;

// Per-vertex attribute arrays chosen by a flag word. An absent array is null;
// the set owns every array.
class TriangleSet {
public:
    TriangleSet() = default;
    TriangleSet(const TriangleSet&) = delete;
    TriangleSet& operator=(const TriangleSet&) = delete;
    virtual ~TriangleSet();

    // Allocates positions and the arrays that attributes asks for, not
    // initialised. Does nothing once the set has vertices.
    void allocate(uint32_t vertexCount, VertexAttributes attributes);

    // The smallest sphere enclosing the positions; the caller owns it.
    BoundingSphere* computeBoundingSphere() const;

    uint32_t numVertices = 0;
    VertexAttributes flags = 0;
    float* positions = nullptr;     // 3 per vertex
    float* uv0 = nullptr;           // 2 per vertex
    float* uv1 = nullptr;
    float* uv2 = nullptr;
    float* uv3 = nullptr;
    float* normals = nullptr;       // 3 per vertex
    float* colors = nullptr;        // 4 per vertex
    float* blendWeights = nullptr;  // 4 per vertex
    uint8_t* blendIndices = nullptr;  // 4 per vertex

private:
    void releaseArrays();
};

} // namespace k7r
