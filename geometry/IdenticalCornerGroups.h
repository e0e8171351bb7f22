// A shortcut of welding: the corners that are bitwise alike, grouped before
// the sort so that they are sorted and joined as one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/BuilderVertex.h"

namespace k7r {

// Corners that welding must always join, found before its sort: bitwise
// identical in every field the weld comparison reads (tangent directions
// aside), with a handedness that is a number and a tangent direction that
// does not point apart from the group's first corner. Every member compares
// equal to that first corner, so the group can be sorted and swept as one.
// Only the first corner's record is kept: welding reads no more of the
// others than their tangent directions, which its caller can give.
struct IdenticalCornerGroups {
    static constexpr uint32_t none = 0xFFFFFFFFu;

    // Per group, in the order of their first corners: that corner's record.
    // A group's number is its place in this list.
    std::vector<BuilderVertex> records;
    // Per corner: the number of its group.
    std::vector<uint32_t> groupOf;
    // Per group, three floats: the tangent directions of its corners added
    // up in ascending corner order, starting from the first corner's.
    std::vector<float> tangentSums;
};

// Groups corners handed over in batches, numbered 0, 1, ... in that order.
// Within a batch, hashes are taken a few corners ahead of placing, so that
// the lookups of the table overlap; the groups come out as if each corner
// were placed on its own, whatever the batches.
class IdenticalCornerGrouping {
public:
    // Room for `corners` corners; more may come (the table then grows).
    void reserve(size_t corners);
    void add(const BuilderVertex* corners, size_t count);
    // The groups of every corner added; the grouping is empty afterwards.
    IdenticalCornerGroups finish();
    size_t cornerCount() const { return groups.groupOf.size(); }

private:
    struct Slot {
        uint32_t tag = 0;  // low hash bits, to pass over other keys cheaply
        uint32_t group = IdenticalCornerGroups::none;
    };

    // Groups remembered as recent: a mesh's neighbouring polygons share
    // corners, so most corners join a group made a few hundred groups
    // before, which a small table finds without a probe of the large one.
    static constexpr size_t recentGroups = 8192;

    void place(const BuilderVertex& vertex, uint64_t hash);
    void placeThroughTable(const BuilderVertex& vertex, uint64_t hash, Slot& recentGroup);
    uint32_t start(const BuilderVertex& vertex);
    void join(uint32_t group, const BuilderVertex& vertex);
    void insert(uint32_t group, uint64_t hash);
    // A table of `capacity` slots (a power of 2) holding the groups so far.
    void rebuildTable(size_t capacity);
    size_t startSlot(uint64_t hash) const { return static_cast<size_t>(hash >> 32) & (slots.size() - 1); }
    static size_t recentIndex(uint64_t hash) { return static_cast<size_t>(hash >> 12) & (recentGroups - 1); }

    IdenticalCornerGroups groups;
    std::vector<Slot> slots;       // open addressing, linear probing
    // Direct-mapped by hash: groups that were the first of their bits on
    // their probe path.
    std::vector<Slot> recent;
    size_t tabled = 0;             // groups in the table
};

// Every corner of the list, grouped.
IdenticalCornerGroups groupIdenticalCorners(const std::vector<BuilderVertex>& vertices);

} // namespace k7r
