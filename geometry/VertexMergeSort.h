// The sort of welding, which brings corners that compare equal together.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BuilderVertex.h"
#include "geometry/CompareVertices.h"

namespace k7r {

// One entry of the welding sort: a vertex number with a copy of the
// vertex's position. Position comes first in compareVertices and seldom
// agrees between distinct vertices, so most comparisons are decided by the
// copy, in the sort's own sequential storage, without reading the records.
struct VertexSortItem {
    float position[3];
    uint32_t number;
};

// compareVertices(vertices[a.number], vertices[b.number]), exactly.
inline int32_t compareSortItems(const VertexSortItem& a, const VertexSortItem& b,
                                const BuilderVertex* vertices)
{
    const int32_t order = compareWithinTolerance(a.position, b.position, 3);
    return order != 0 ? order : compareVertices(vertices[a.number], vertices[b.number]);
}

// The given vertex numbers as items, sorted so that x comes before y where
// compareVertices(vertex x, vertex y) < 0. A merge sort with its own buffer:
// it stays inside the list and ends whatever the (non-transitive) comparison
// answers, and it is deterministic, so the same input always welds alike.
std::vector<VertexSortItem> sortVertexNumbers(const std::vector<uint32_t>& numbers,
                                              const std::vector<BuilderVertex>& vertices);

} // namespace k7r
