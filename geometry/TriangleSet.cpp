/*
 * Manages the per-vertex arrays of a TriangleSet and derives its bounding sphere from the
 * positions. allocate sizes every array named in the flag word. releaseArrays deletes the arrays
 * and nulls them, so the destructor and a repeated allocate never free one twice.
 */
#include "geometry/TriangleSet.h"

#include <cstddef>

#include "geometry/SmallestEnclosingSphere.h"

namespace k7r {

namespace {

template <typename T>
T* arrayIf(bool present, uint32_t vertexCount, int perVertex)
{
    // Multiplying in size_t keeps large counts from wrapping in 32 bits, as 2^31 vertices times 3
    // would.
    return present ? new T[static_cast<size_t>(vertexCount) * perVertex] : nullptr;
}

}  // namespace

TriangleSet::~TriangleSet()
{
    releaseArrays();
}

void TriangleSet::releaseArrays()
{
    delete[] positions;
    delete[] uv0;
    delete[] uv1;
    delete[] uv2;
    delete[] uv3;
    delete[] normals;
    delete[] colors;
    delete[] blendWeights;
    delete[] blendIndices;
    // Nulling lets the destructor run safely after a later allocate.
    positions = uv0 = uv1 = uv2 = uv3 = normals = colors = blendWeights = nullptr;
    blendIndices = nullptr;
}

void TriangleSet::allocate(uint32_t vertexCount, VertexAttributes attributes)
{
    // A call with vertexCount 0 leaves numVertices at 0, so allocate may run again.
    if (numVertices != 0)
        return;
    // A set of no vertices may be allocated again; its earlier (empty)
    // arrays must not leak.
    releaseArrays();
    positions = arrayIf<float>(true, vertexCount, 3);
    uv0 = arrayIf<float>(attributes & VertexAttribute::uv0, vertexCount, 2);
    uv1 = arrayIf<float>(attributes & VertexAttribute::uv1, vertexCount, 2);
    uv2 = arrayIf<float>(attributes & VertexAttribute::uv2, vertexCount, 2);
    uv3 = arrayIf<float>(attributes & VertexAttribute::uv3, vertexCount, 2);
    normals = arrayIf<float>(attributes & VertexAttribute::normal, vertexCount, 3);
    colors = arrayIf<float>(attributes & VertexAttribute::color, vertexCount, 4);
    blendWeights = arrayIf<float>(attributes & VertexAttribute::blendweights, vertexCount, 4);
    // Bone indices share the blendweights flag, so indices and weights come and go together.
    blendIndices = arrayIf<uint8_t>(attributes & VertexAttribute::blendweights, vertexCount, 4);
    flags = attributes;
    numVertices = vertexCount;
}

BoundingSphere* TriangleSet::computeBoundingSphere() const
{
    return createBoundingSphere(positions, numVertices);
}

} // namespace k7r
