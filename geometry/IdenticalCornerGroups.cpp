#include "geometry/IdenticalCornerGroups.h"

#include <cmath>
#include <cstddef>
#include <cstring>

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
// Cost: one pass over the corners in order. Hashes are taken a few corners
// ahead and their slots prefetched, so the table's cache misses overlap; a
// group's first corner is read only when the stored hash bits agree.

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

bool sameComparedBits(const BuilderVertex& a, const BuilderVertex& b)
{
    return std::memcmp(bytesOf(a), bytesOf(b), frontBytes) == 0 &&
           std::memcmp(bytesOf(a) + backStart, bytesOf(b) + backStart, backBytes) == 0;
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

struct Slot {
    uint32_t tag = 0;  // low hash bits, to pass over other keys cheaply
    uint32_t group = IdenticalCornerGroups::none;
};

class GroupTable {
public:
    explicit GroupTable(size_t corners)
    {
        while (capacity_ < corners + corners / 4 + 1)
            capacity_ *= 2;
        slots_.resize(capacity_);
    }

    // A corner's probe path: the slot to look at first, then the next ones.
    size_t start(uint64_t hash) const { return static_cast<size_t>(hash >> 32) & (capacity_ - 1); }
    size_t following(size_t slot) const { return (slot + 1) & (capacity_ - 1); }
    Slot& operator[](size_t slot) { return slots_[slot]; }
    void prefetchStart(uint64_t hash) const { prefetch(&slots_[start(hash)]); }

private:
    size_t capacity_ = 8;
    std::vector<Slot> slots_;
};

class Grouping {
public:
    Grouping(const std::vector<BuilderVertex>& vertices, IdenticalCornerGroups& groups)
        : vertices_(vertices), groups_(groups), table_(vertices.size())
    {
        groups_.groupOf.resize(vertices.size());
        groups_.next.assign(vertices.size(), IdenticalCornerGroups::none);
    }

    // Puts the corner into its group, found through the table by its hash.
    void place(uint32_t corner, uint64_t hash)
    {
        const BuilderVertex& vertex = vertices_[corner];
        if (std::isnan(vertex.tangent[3])) {
            start(corner);
            return;
        }
        const uint32_t tag = static_cast<uint32_t>(hash);
        for (size_t at = table_.start(hash);; at = table_.following(at)) {
            Slot& slot = table_[at];
            if (slot.group == IdenticalCornerGroups::none) {
                slot.tag = tag;
                slot.group = start(corner);
                return;
            }
            if (slot.tag != tag)
                continue;
            const BuilderVertex& head = vertices_[groups_.heads[slot.group]];
            if (sameComparedBits(head, vertex) && !tangentsPointApart(head, vertex)) {
                join(slot.group, corner);
                return;
            }
        }
    }

    const GroupTable& table() const { return table_; }

private:
    uint32_t start(uint32_t corner)
    {
        const uint32_t group = static_cast<uint32_t>(groups_.heads.size());
        groups_.heads.push_back(corner);
        tails_.push_back(corner);
        const float* tangent = vertices_[corner].tangent;
        groups_.tangentSums.insert(groups_.tangentSums.end(), tangent, tangent + 3);
        groups_.groupOf[corner] = group;
        return group;
    }

    void join(uint32_t group, uint32_t corner)
    {
        groups_.next[tails_[group]] = corner;
        tails_[group] = corner;
        float* sum = &groups_.tangentSums[3 * static_cast<size_t>(group)];
        for (int k = 0; k < 3; ++k)
            sum[k] += vertices_[corner].tangent[k];
        groups_.groupOf[corner] = group;
    }

    const std::vector<BuilderVertex>& vertices_;
    IdenticalCornerGroups& groups_;
    GroupTable table_;
    std::vector<uint32_t> tails_;  // last corner of every group so far
};

}  // namespace

IdenticalCornerGroups groupIdenticalCorners(const std::vector<BuilderVertex>& vertices)
{
    const size_t count = vertices.size();
    IdenticalCornerGroups groups;
    Grouping grouping(vertices, groups);
    uint64_t hashes[lookAhead];
    auto hashAhead = [&](size_t corner) {
        if (corner < count) {
            hashes[corner % lookAhead] = hashOf(vertices[corner]);
            grouping.table().prefetchStart(hashes[corner % lookAhead]);
        }
    };
    for (size_t corner = 0; corner < lookAhead; ++corner)
        hashAhead(corner);
    for (size_t corner = 0; corner < count; ++corner) {
        const uint64_t hash = hashes[corner % lookAhead];
        hashAhead(corner + lookAhead);
        grouping.place(static_cast<uint32_t>(corner), hash);
    }
    return groups;
}

} // namespace k7r
