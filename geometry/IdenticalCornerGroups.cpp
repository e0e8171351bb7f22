#include "geometry/IdenticalCornerGroups.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "geometry/CompareVertices.h"

// Corners are hashed on the bits of the compared fields into an open-address
// table of group heads (linear probing, more slots than corners, so a probe
// always ends). A corner joins the first group on its probe path whose head
// has the same bits and a tangent that does not point apart from its own;
// otherwise it heads a new group. Tangents that pairwise point apart are few
// in three dimensions, so a key has only a handful of groups. Identical bits
// compare equal under the tolerance whatever their value (infinities and NaN
// included); only a handedness that is not a number compares unequal even to
// itself, so such a corner stays alone.

namespace {

constexpr size_t comparedWords = 12;

// The fields compareVertices reads, except the tangent direction, as bits.
struct ComparedBits {
    uint64_t words[comparedWords];

    bool operator==(const ComparedBits& other) const
    {
        return std::memcmp(words, other.words, sizeof words) == 0;
    }
};

template <typename Field>
unsigned char* append(unsigned char* out, const Field& field)
{
    std::memcpy(out, &field, sizeof field);
    return out + sizeof field;
}

ComparedBits comparedBits(const BuilderVertex& v)
{
    ComparedBits bits;
    unsigned char* out = reinterpret_cast<unsigned char*>(bits.words);
    out = append(out, v.position);
    out = append(out, v.uv);
    out = append(out, v.normal);
    out = append(out, v.color);
    out = append(out, v.tangent[3]);
    out = append(out, v.weights);
    append(out, v.boneIndices);
    return bits;
}

static_assert(sizeof(BuilderVertex::position) + sizeof(BuilderVertex::uv) +
                      sizeof(BuilderVertex::normal) + sizeof(BuilderVertex::color) +
                      sizeof(float) + sizeof(BuilderVertex::weights) +
                      sizeof(BuilderVertex::boneIndices) ==
                  sizeof(ComparedBits),
              "every compared field is hashed");

uint64_t hashOf(const ComparedBits& bits)
{
    uint64_t h = 0;
    for (uint64_t word : bits.words) {
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return h;
}

struct Slot {
    uint32_t tag = 0;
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

private:
    size_t capacity_ = 8;
    std::vector<Slot> slots_;
};

}  // namespace

IdenticalCornerGroups groupIdenticalCorners(const std::vector<BuilderVertex>& vertices)
{
    const uint32_t count = static_cast<uint32_t>(vertices.size());
    IdenticalCornerGroups groups;
    groups.next.assign(count, IdenticalCornerGroups::none);
    std::vector<uint32_t> tails;
    auto startGroup = [&](uint32_t corner) {
        groups.heads.push_back(corner);
        tails.push_back(corner);
        return static_cast<uint32_t>(groups.heads.size() - 1);
    };
    GroupTable table(count);
    for (uint32_t corner = 0; corner < count; ++corner) {
        const BuilderVertex& vertex = vertices[corner];
        if (std::isnan(vertex.tangent[3])) {
            startGroup(corner);
            continue;
        }
        const ComparedBits bits = comparedBits(vertex);
        const uint64_t hash = hashOf(bits);
        const uint32_t tag = static_cast<uint32_t>(hash);
        for (size_t at = table.start(hash);; at = table.following(at)) {
            Slot& slot = table[at];
            if (slot.group == IdenticalCornerGroups::none) {
                slot.tag = tag;
                slot.group = startGroup(corner);
                break;
            }
            const BuilderVertex& head = vertices[groups.heads[slot.group]];
            if (slot.tag == tag && comparedBits(head) == bits && !tangentsPointApart(head, vertex)) {
                groups.next[tails[slot.group]] = corner;
                tails[slot.group] = corner;
                break;
            }
        }
    }
    return groups;
}
