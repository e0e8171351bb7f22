// IndexedTriangleSet's binary form for the external shapes file.
#include "geometry/IndexedTriangleSet.h"

#include "geometry/BigEndian.h"

#include <initializer_list>

namespace k7r {

namespace {

// Index bytes: 4 per entry in a wide buffer; 2 per entry otherwise, plus one
// 2-byte pad entry after an odd count.
uint64_t indexBytes(uint32_t vertexCount, uint32_t indexCount)
{
    // A set with more than 65536 vertices takes 4 bytes per entry. Otherwise 2 bytes per entry,
    // plus a pad after an odd count. For example, 9 indices over 100 vertices take 18 + 2 = 20
    // bytes. The index block therefore always ends on a multiple of 4 bytes.
    if (IndexedTriangleSet::needsWideIndices(vertexCount))
        return 4ull * indexCount;
    return 2ull * indexCount + (indexCount % 2 != 0 ? 2 : 0);
}

// Bytes per vertex of the attribute arrays the flags select.
uint64_t bytesPerVertex(VertexAttributes attributes)
{
    // Positions are always written: three floats per vertex. For example, flags normal and uv0
    // give 12 + 12 + 8 = 32 bytes per vertex.
    uint64_t bytes = 12;  // positions
    if (attributes & VertexAttribute::normal)
        bytes += 12;
    for (VertexAttributes uv : {VertexAttribute::uv0, VertexAttribute::uv1, VertexAttribute::uv2,
                                VertexAttribute::uv3})
        bytes += (attributes & uv) ? 8 : 0;
    if (attributes & VertexAttribute::color)
        bytes += 16;
    if (attributes & VertexAttribute::blendweights)
        bytes += 20;  // four weights and four index bytes
    return bytes;
}

// The entry width is fixed at compile time by Index, and out advances by 2 or 4 bytes per entry.
template <typename Index>
uint8_t* putIndices(uint8_t* out, const Index* indices, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        if constexpr (sizeof(Index) == 2)
            out = bigEndian::putU16(out, indices[i]);
        else
            out = bigEndian::putU32(out, indices[i]);
    }
    return out;
}

} // namespace

// 16 bytes of counts plus 16 per subset, then indices and attributes. For example, one subset, 100
// vertices, 300 indices and positions only give 32 + 600 + 1200 = 1832.
uint64_t IndexedTriangleSet::serializedSize(uint32_t vertexCount, uint32_t indexCount,
                                            uint32_t subsetCount, VertexAttributes attributes)
{
    return 16ull * (static_cast<uint64_t>(subsetCount) + 1) + indexBytes(vertexCount, indexCount)
         + bytesPerVertex(attributes) * vertexCount;
}

uint32_t IndexedTriangleSet::getSerializedSize() const
{
    // A size of 2^32 bytes or more wraps in this cast.
    return static_cast<uint32_t>(serializedSize(numVertices, numIndices, numSubsets, flags));
}

uint8_t* IndexedTriangleSet::serialize(uint8_t* out) const
{
    // The four header words, in the order a reader expects; together they are the first 16 bytes
    // of serializedSize.
    out = bigEndian::putU32(out, numIndices);
    out = bigEndian::putU32(out, numSubsets);
    out = bigEndian::putU32(out, numVertices);
    out = bigEndian::putU32(out, flags);
    // Each subset takes four words, the 16 bytes per subset that serializedSize counts.
    for (uint32_t s = 0; s < numSubsets; ++s) {
        const TriangleSubset& subset = *subsets[s];
        out = bigEndian::putU32(out, subset.firstVertex);
        out = bigEndian::putU32(out, subset.numVertices);
        out = bigEndian::putU32(out, subset.firstIndex);
        out = bigEndian::putU32(out, subset.numIndices);
    }
    // The same width test as indexBytes, so the written length matches the computed size, pad
    // entry included.
    if (hasWideIndices()) {
        out = putIndices(out, indices32(), numIndices);
    } else {
        out = putIndices(out, indices16(), numIndices);
        if (numIndices % 2 != 0)
            out = bigEndian::putU16(out, 0);
    }
    // Widened to 64 bits so that 3 * v and 4 * v cannot overflow for large vertex counts.
    const uint64_t v = numVertices;
    out = bigEndian::putFloats(out, positions, 3 * v);
    if (flags & VertexAttribute::normal)
        out = bigEndian::putFloats(out, normals, 3 * v);
    // The uv arrays are written in the order uv0 to uv3, the order bytesPerVertex counts them.
    const struct { VertexAttributes flag; const float* values; } uvSets[] = {
        {VertexAttribute::uv0, uv0}, {VertexAttribute::uv1, uv1},
        {VertexAttribute::uv2, uv2}, {VertexAttribute::uv3, uv3}};
    for (const auto& set : uvSets) {
        if (flags & set.flag)
            out = bigEndian::putFloats(out, set.values, 2 * v);
    }
    if (flags & VertexAttribute::color)
        out = bigEndian::putFloats(out, colors, 4 * v);
    if (flags & VertexAttribute::blendweights) {
        // Four weights per vertex, then the four bone index bytes per vertex copied raw, with no
        // padding after them.
        out = bigEndian::putFloats(out, blendWeights, 4 * v);
        for (uint64_t i = 0; i < 4 * v; ++i)
            *out++ = blendIndices[i];
    }
    return out;
}

} // namespace k7r
