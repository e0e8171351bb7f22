// A shortcut of welding: the corners that are bitwise alike, grouped before
// the sort so that they are sorted and joined as one.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BuilderVertex.h"

namespace k7r {

// Corners that welding must always join, found before its sort: bitwise
// identical in every field the weld comparison reads (tangent directions
// aside), with a handedness that is a number and a tangent direction that
// does not point apart from the group's first corner. Every member compares
// equal to that first corner, so the group can be sorted and swept as one.
struct IdenticalCornerGroups {
    static constexpr uint32_t none = 0xFFFFFFFFu;

    // The first corner of every group, ascending; a group's number is its
    // place in this list.
    std::vector<uint32_t> heads;
    // Per corner: the number of its group.
    std::vector<uint32_t> groupOf;
    // Per corner: the next corner of its group (ascending), or none.
    std::vector<uint32_t> next;
    // Per group, three floats: the tangent directions of its corners added
    // up in ascending corner order, starting from the first corner's.
    std::vector<float> tangentSums;
};

IdenticalCornerGroups groupIdenticalCorners(const std::vector<BuilderVertex>& vertices);

} // namespace k7r
