#include "geometry/IdenticalCornerGroups.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "geometry/CompareVertices.h"
#include "geometry/Prefetch.h"

namespace k7r {

// Corners are hashed on the bits of the compared fields into an open-address
// table of groups (linear probing, more slots than corners, so a probe
// always ends). A corner joins the first group on its probe path whose first
// corner has the same bits and a tangent that does not point apart from its
// own; otherwise it starts a new group. Tangents that pairwise point apart
// are few in three dimensions, so a key has only a handful of groups.
// Identical bits compare equal under the tolerance whatever their value
// (infinities and NaN included); only a handedness that is not a number
// compares unequal even to itself, so such a corner stays alone.
// Cost: one pass over the corners in order, which may come in batches, so a
// mesh's corners need not all be kept: only each group's first record and
// every corner's tangent direction. Hashes are taken a few corners ahead and
// their slots prefetched, so the table's cache misses overlap; a group's
// first corner is read only when the stored hash bits agree.

namespace {

// The fields compareVertices reads, the tangent direction aside, lie in two
// spans of the record: position, texture coordinates, normal and colour in
// front of the tangent, then its handedness, the weights and the bones.
// Hashing and comparing the spans in place reads each record once, with no
// copy in between.
constexpr size_t frontBytes = offsetof(BuilderVertex, tangent);
constexpr size_t backStart = offsetof(BuilderVertex, tangent) + 3 * sizeof(float);
constexpr size_t backBytes = sizeof(BuilderVertex) - backStart;

static_assert(offsetof(BuilderVertex, position) == 0 &&
                  frontBytes == sizeof(BuilderVertex::position) + sizeof(BuilderVertex::uv) +
                                    sizeof(BuilderVertex::normal) + sizeof(BuilderVertex::color),
              "position, texture coordinates, normal and colour fill the front span");
static_assert(backBytes == sizeof(float) + sizeof(BuilderVertex::weights) +
                               sizeof(BuilderVertex::boneIndices),
              "handedness, weights and bones fill the back span");
constexpr size_t comparedWords = (frontBytes + backBytes) / 4;
static_assert(frontBytes % 8 == 0 && backBytes % 8 == 0,
              "the spans are whole pairs of 32-bit words");

// How many corners ahead hashes are taken and their first slots prefetched.
constexpr size_t lookAhead = 16;

const unsigned char* bytesOf(const BuilderVertex& v)
{
    return reinterpret_cast<const unsigned char*>(&v);
}

// The differing bits of `bytes` bytes (a multiple of 8) of a and b, or 0.
// Every word is read, without a branch per word: most comparisons are of
// equal corners, which a library memcmp call would read whole as well.
uint64_t spanDifference(const unsigned char* a, const unsigned char* b, size_t bytes)
{
    uint64_t difference = 0;
    for (size_t i = 0; i < bytes; i += 8) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        difference |= x ^ y;
    }
    return difference;
}

bool sameComparedBits(const BuilderVertex& a, const BuilderVertex& b)
{
    return (spanDifference(bytesOf(a), bytesOf(b), frontBytes) |
            spanDifference(bytesOf(a) + backStart, bytesOf(b) + backStart, backBytes)) == 0;
}

// Fixed random keys of the hash below, one per 32-bit word.
constexpr uint32_t hashKeys[comparedWords] = {
    0x243F6A88u, 0x85A308D3u, 0x13198A2Eu, 0x03707344u, 0xA4093822u, 0x299F31D0u,
    0x082EFA98u, 0xEC4E6C89u, 0x452821E6u, 0x38D01377u, 0xBE5466CFu, 0x34E90C6Cu,
    0xC0AC29B7u, 0xC97C50DDu, 0x3F84D5B5u, 0xB5470917u, 0x9216D5D9u, 0x8979FB1Bu,
    0xD1310BA6u, 0x98DFB5ACu, 0x2FFD72DBu, 0xD01ADFB7u, 0xB8E1AFEDu, 0x6A267E96u};

uint32_t wordAt(const unsigned char* bytes)
{
    uint32_t w;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

// The sum of the keyed words of `bytes`, multiplied in pairs, 32 by 32 bits
// into 64 (the NH hash); keys from hashKeys[first] on. Read in place: a
// copy to the stack would stall each load on the stores before it.
uint64_t pairSum(const unsigned char* bytes, size_t count, size_t first)
{
    uint64_t sum = 0;
    for (size_t i = 0; i < count; i += 2) {
        const uint32_t a = wordAt(bytes + 4 * i) + hashKeys[first + i];
        const uint32_t b = wordAt(bytes + 4 * i + 4) + hashKeys[first + i + 1];
        sum += static_cast<uint64_t>(a) * b;
    }
    return sum;
}

// The keyed words of the compared spans multiplied in pairs and added up,
// then mixed so that every bit of the result depends on every bit of the
// sum. The products are independent of each other, and 32-bit
// multiplications are what SSE2 offers, so the loops run as fast vectorised
// as they do scalar.
uint64_t hashOf(const BuilderVertex& v)
{
    uint64_t sum = pairSum(bytesOf(v), frontBytes / 4, 0) +
                   pairSum(bytesOf(v) + backStart, backBytes / 4, frontBytes / 4);
    sum = (sum ^ (sum >> 33)) * 0xFF51AFD7ED558CCDull;
    sum = (sum ^ (sum >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return sum ^ (sum >> 33);
}

}  // namespace

void IdenticalCornerGrouping::reserve(size_t corners)
{
    groups.groupOf.reserve(corners);
    // A smooth closed mesh has about one group per six corners; more make
    // the list grow.
    groups.records.reserve(corners / 4);
    size_t capacity = 8;
    while (capacity < corners + corners / 4 + 1)
        capacity *= 2;
    if (capacity > slots.size())
        rebuildTable(capacity);
}

void IdenticalCornerGrouping::add(const BuilderVertex* corners, size_t count)
{
    if (slots.empty())
        rebuildTable(8);
    uint64_t hashes[lookAhead];
    // The table's slot is prefetched unless a recent group is likely to take
    // the corner.
    auto hashAhead = [&](size_t corner) {
        if (corner < count) {
            const uint64_t hash = hashOf(corners[corner]);
            hashes[corner % lookAhead] = hash;
            if (recent[recentIndex(hash)].tag != static_cast<uint32_t>(hash))
                prefetch(&slots[startSlot(hash)]);
        }
    };
    for (size_t corner = 0; corner < lookAhead; ++corner)
        hashAhead(corner);
    for (size_t corner = 0; corner < count; ++corner) {
        const uint64_t hash = hashes[corner % lookAhead];
        hashAhead(corner + lookAhead);
        place(corners[corner], hash);
    }
}

IdenticalCornerGroups IdenticalCornerGrouping::finish()
{
    IdenticalCornerGroups result = std::move(groups);
    *this = IdenticalCornerGrouping();
    return result;
}

// Puts the corner into the first group on its probe path whose first corner
// has the same bits and a tangent that does not point apart from its own,
// else into a new group. A recent group that was the first of its key on
// that path is tried before the table: the probe would meet it first of the
// groups with these bits (later ones lie further along the path).
void IdenticalCornerGrouping::place(const BuilderVertex& vertex, uint64_t hash)
{
    if (std::isnan(vertex.tangent[3])) {
        start(vertex);
        return;
    }
    Slot& recentGroup = recent[recentIndex(hash)];
    if (recentGroup.tag == static_cast<uint32_t>(hash) &&
        recentGroup.group != IdenticalCornerGroups::none) {
        const BuilderVertex& head = groups.records[recentGroup.group];
        if (sameComparedBits(head, vertex) && !tangentsPointApart(head, vertex)) {
            join(recentGroup.group, vertex);
            return;
        }
    }
    placeThroughTable(vertex, hash, recentGroup);
}

// The probe. The group found or made is remembered as recent when no group
// with the same bits came before it on the path.
void IdenticalCornerGrouping::placeThroughTable(const BuilderVertex& vertex, uint64_t hash,
                                                Slot& recentGroup)
{
    // More slots than groups, so that a probe always ends.
    if ((tabled + 1) + (tabled + 1) / 4 + 1 > slots.size())
        rebuildTable(std::max<size_t>(2 * slots.size(), 8));
    const uint32_t tag = static_cast<uint32_t>(hash);
    bool sameBitsBefore = false;
    for (size_t at = startSlot(hash);; at = (at + 1) & (slots.size() - 1)) {
        Slot& slot = slots[at];
        if (slot.group == IdenticalCornerGroups::none) {
            slot.tag = tag;
            slot.group = start(vertex);
            ++tabled;
            if (!sameBitsBefore)
                recentGroup = slot;
            return;
        }
        if (slot.tag != tag)
            continue;
        const BuilderVertex& head = groups.records[slot.group];
        if (!sameComparedBits(head, vertex))
            continue;
        if (!tangentsPointApart(head, vertex)) {
            join(slot.group, vertex);
            if (!sameBitsBefore)
                recentGroup = slot;
            return;
        }
        sameBitsBefore = true;
    }
}

uint32_t IdenticalCornerGrouping::start(const BuilderVertex& vertex)
{
    const uint32_t group = static_cast<uint32_t>(groups.records.size());
    groups.records.push_back(vertex);
    for (int k = 0; k < 3; ++k)
        groups.tangentSums.push_back(vertex.tangent[k]);
    groups.groupOf.push_back(group);
    return group;
}

void IdenticalCornerGrouping::join(uint32_t group, const BuilderVertex& vertex)
{
    float* sum = &groups.tangentSums[3 * static_cast<size_t>(group)];
    for (int k = 0; k < 3; ++k)
        sum[k] += vertex.tangent[k];
    groups.groupOf.push_back(group);
}

// A group at the end of its probe path. Groups are inserted in ascending
// order, also when the table grows, so groups of one key keep their order
// along the path and a corner finds the same group whatever the table size.
void IdenticalCornerGrouping::insert(uint32_t group, uint64_t hash)
{
    size_t at = startSlot(hash);
    while (slots[at].group != IdenticalCornerGroups::none)
        at = (at + 1) & (slots.size() - 1);
    slots[at].tag = static_cast<uint32_t>(hash);
    slots[at].group = group;
    ++tabled;
}

void IdenticalCornerGrouping::rebuildTable(size_t capacity)
{
    if (recent.empty())
        recent.assign(recentGroups, Slot());
    slots.assign(capacity, Slot());
    tabled = 0;
    for (uint32_t group = 0; group < groups.records.size(); ++group) {
        if (!std::isnan(groups.records[group].tangent[3]))
            insert(group, hashOf(groups.records[group]));
    }
}

IdenticalCornerGroups groupIdenticalCorners(const std::vector<BuilderVertex>& vertices)
{
    IdenticalCornerGrouping grouping;
    grouping.reserve(vertices.size());
    grouping.add(vertices.data(), vertices.size());
    return grouping.finish();
}

} // namespace k7r
