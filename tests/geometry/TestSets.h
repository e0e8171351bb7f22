#pragma once

// Building indexed triangle sets by hand for the tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/IndexedTriangleSet.h"

namespace k7r {

namespace testsets {

struct SubsetIndices {
    std::vector<uint32_t> indices;
};

// A set of vertexCount vertices whose positions are (v, 2v, 3v) and whose
// normals are (v, -v, 0.5v), with the given subsets back to back; the
// subsets' vertex ranges are taken from their indices.
inline std::unique_ptr<IndexedTriangleSet> makeSet(uint32_t vertexCount,
                                                   const std::vector<SubsetIndices>& subsets)
{
    std::unique_ptr<IndexedTriangleSet> set(new IndexedTriangleSet());
    set->allocate(vertexCount, VertexAttribute::normal);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const float f = static_cast<float>(v);
        const float position[3] = {f, 2 * f, 3 * f};
        const float normal[3] = {f, -f, 0.5f * f};
        for (int k = 0; k < 3; ++k) {
            set->positions[3 * v + k] = position[k];
            set->normals[3 * v + k] = normal[k];
        }
    }
    uint32_t total = 0;
    for (const SubsetIndices& subset : subsets)
        total += static_cast<uint32_t>(subset.indices.size());
    set->allocateIndices(total, set->hasWideIndices());
    set->allocateSubsets(static_cast<uint32_t>(subsets.size()));
    uint32_t at = 0;
    for (size_t s = 0; s < subsets.size(); ++s) {
        TriangleSubset& subset = *set->subsets[s];
        subset.firstIndex = at;
        subset.numIndices = static_cast<uint32_t>(subsets[s].indices.size());
        uint32_t smallest = 0xFFFFFFFFu;
        uint32_t largest = 0;
        for (uint32_t index : subsets[s].indices) {
            if (set->hasWideIndices())
                set->indices32()[at] = index;
            else
                set->indices16()[at] = static_cast<uint16_t>(index);
            ++at;
            smallest = index < smallest ? index : smallest;
            largest = index > largest ? index : largest;
        }
        subset.firstVertex = smallest;
        subset.numVertices = largest - smallest + 1;
    }
    return set;
}

inline std::vector<uint32_t> indicesOf(const IndexedTriangleSet& set)
{
    std::vector<uint32_t> result;
    for (uint32_t i = 0; i < set.numIndices; ++i)
        result.push_back(set.index(i));
    return result;
}

}  // namespace testsets

} // namespace k7r
