#include "geometry/TriangleScoreOrder.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t emptyPlace = 0xFFFFFFFFu;

}  // namespace

void TriangleScoreOrder::clear()
{
    tableBits_.assign(tableSize, 0);
    tableGroup_.assign(tableSize, emptyPlace);
    scoreOfGroup_.clear();
    triangles_.reset();
    count_ = 0;
    next_ = 0;
    groupScore_.clear();
    groupEnd_.clear();
    group_ = 0;
}

// The group of a score value, a new one for a value not seen before, or
// maxDistinctScores when no group is left for it.
uint32_t TriangleScoreOrder::groupOf(float score)
{
    uint32_t bits;
    std::memcpy(&bits, &score, sizeof bits);
    uint32_t place = (bits * 0x9E3779B1u) >> 21;  // 11 bits: tableSize places
    while (tableGroup_[place] != emptyPlace) {
        if (tableBits_[place] == bits)
            return tableGroup_[place];
        place = (place + 1) % tableSize;
    }
    const uint32_t group = static_cast<uint32_t>(scoreOfGroup_.size());
    if (group == maxDistinctScores)
        return maxDistinctScores;
    tableBits_[place] = bits;
    tableGroup_[place] = group;
    scoreOfGroup_.push_back(score);
    return group;
}

// Puts the groups in order of falling score and gives each group the start
// of its range in the sorted triangles.
void TriangleScoreOrder::arrangeGroups(const std::vector<uint32_t>& groupSizes,
                                       std::vector<uint32_t>& starts)
{
    std::vector<uint32_t> byScore(groupSizes.size());
    for (uint32_t g = 0; g < byScore.size(); ++g)
        byScore[g] = g;
    std::sort(byScore.begin(), byScore.end(),
              [&](uint32_t a, uint32_t b) { return scoreOfGroup_[a] > scoreOfGroup_[b]; });
    starts.resize(groupSizes.size());
    uint32_t next = 0;
    for (uint32_t g : byScore) {
        starts[g] = next;
        next += groupSizes[g];
        groupScore_.push_back(scoreOfGroup_[g]);
        groupEnd_.push_back(next);
    }
}
