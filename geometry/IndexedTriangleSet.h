// An exported mesh as the document and the shapes file hold it: vertex
// arrays, an index buffer and one subset per material, with the cache
// optimisation and the XML writer.
#pragma once

#include <cstdint>
#include <ostream>

#include "geometry/TriangleSet.h"
#include "geometry/TriangleSubset.h"

namespace k7r {

class FirstUseNumbering;

// A triangle set with an index buffer (three entries per triangle) and one
// subset per material. The buffer holds 16-bit entries while numVertices is
// at most 65536, 32-bit entries above; no separate width is stored.
class IndexedTriangleSet : public TriangleSet {
public:
    IndexedTriangleSet() = default;
    ~IndexedTriangleSet() override;

    // An independent copy, not yet optimised; the caller owns it.
    virtual IndexedTriangleSet* clone() const;

    // Reorders the triangles of each subset for the vertex cache and
    // renumbers the vertices by first use. Runs once per set.
    void optimize();

    // Writes the set as an IndexedTriangleSet element of a document's Shapes
    // section: name, identifier, bounding sphere (left out when the radius is
    // exactly 0), vertices with the attributes the flags name, triangles and
    // subsets. `name` is written as given: the caller makes it XML text.
    void writeXml(const char* name, uint32_t shapeId, const float center[3], float radius,
                  std::ostream& out) const;

    // Whether numVertices calls for 32-bit index entries.
    static bool needsWideIndices(uint32_t vertexCount) { return vertexCount > 0x10000u; }
    bool hasWideIndices() const { return needsWideIndices(numVertices); }
    uint16_t* indices16() const { return static_cast<uint16_t*>(indices); }
    uint32_t* indices32() const { return static_cast<uint32_t*>(indices); }
    // Entry i at the buffer's width.
    uint32_t index(uint32_t i) const { return hasWideIndices() ? indices32()[i] : indices16()[i]; }

    // The size in bytes of the binary form that serialize writes: the counts,
    // the subsets, the indices (16-bit with a pad entry after an odd count,
    // or 32-bit) and the attribute arrays the flags select. Computed in
    // 32-bit unsigned arithmetic; serializedSize gives it in 64 bits, so a
    // caller can tell a set too large for a 32-bit size.
    uint32_t getSerializedSize() const;
    static uint64_t serializedSize(uint32_t vertexCount, uint32_t indexCount,
                                   uint32_t subsetCount, VertexAttributes attributes);
    // Writes the binary form, big-endian, to destination, which must have
    // room for getSerializedSize() bytes; returns the position after it.
    uint8_t* serialize(uint8_t* destination) const;

    // Replaces the index buffer by one of count entries of the given width
    // (not initialised) and sets numIndices.
    void allocateIndices(uint32_t count, bool wide);
    // Replaces the subsets by count new empty ones.
    void allocateSubsets(uint32_t count);

    uint32_t numIndices = 0;
    void* indices = nullptr;
    uint32_t numSubsets = 0;
    TriangleSubset** subsets = nullptr;
    bool isOptimized = false;

private:
    void releaseIndices();
    void releaseSubsets();
    template <typename Index>
    void optimizeBuffer(Index* buffer);
    uint32_t largestSubsetTriangles() const;
    bool subsetsFollowEachOther() const;
    template <typename Index>
    void reorderAndRenumber(Index* buffer, Index* reordered, FirstUseNumbering& numbering);
    template <typename Index>
    void reorderSubsets(Index* buffer, Index* reordered);
    void permuteAttributes(const uint32_t* newNumber, unsigned char* scratch);
    template <typename Index>
    void recomputeSubsetRanges(const Index* buffer);
};

} // namespace k7r
