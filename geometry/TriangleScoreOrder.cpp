#include "geometry/TriangleScoreOrder.h"

#include <algorithm>

namespace k7r {

namespace {

constexpr uint32_t emptyPlace = 0xFFFFFFFFu;

}  // namespace

void TriangleScoreOrder::start(uint32_t triangleCount)
{
    clear();
    tableBits_.assign(tableSize, 0);
    tableGroup_.assign(tableSize, emptyPlace);
    groupOfTriangle_.reset(new uint16_t[triangleCount]);
}

void TriangleScoreOrder::clear()
{
    tableBits_.clear();
    tableGroup_.clear();
    scoreOfGroup_.clear();
    groupSizes_.clear();
    groupOfTriangle_.reset();
    added_ = 0;
    triangles_.reset();
    count_ = 0;
    next_ = 0;
    groupScore_.clear();
    groupEnd_.clear();
    group_ = 0;
}

// The group of a score value, a new one for a value not seen before, or
// maxDistinctScores when no group is left for it.
uint32_t TriangleScoreOrder::groupOf(uint32_t scoreBits)
{
    uint32_t place = (scoreBits * 0x9E3779B1u) >> 21;  // 11 bits: tableSize places
    while (tableGroup_[place] != emptyPlace) {
        if (tableBits_[place] == scoreBits)
            return tableGroup_[place];
        place = (place + 1) % tableSize;
    }
    const uint32_t group = static_cast<uint32_t>(scoreOfGroup_.size());
    if (group == maxDistinctScores)
        return maxDistinctScores;
    tableBits_[place] = scoreBits;
    tableGroup_[place] = group;
    float score;
    std::memcpy(&score, &scoreBits, sizeof score);
    scoreOfGroup_.push_back(score);
    groupSizes_.push_back(0);
    return group;
}

// Puts the groups in order of falling score, then the triangles into their
// groups' ranges in input order, so that each group keeps the earlier
// triangle first.
void TriangleScoreOrder::finish()
{
    std::vector<uint32_t> byScore(groupSizes_.size());
    for (uint32_t g = 0; g < byScore.size(); ++g)
        byScore[g] = g;
    std::sort(byScore.begin(), byScore.end(),
              [&](uint32_t a, uint32_t b) { return scoreOfGroup_[a] > scoreOfGroup_[b]; });
    std::vector<uint32_t> starts(groupSizes_.size());
    uint32_t next = 0;
    for (uint32_t g : byScore) {
        starts[g] = next;
        next += groupSizes_[g];
        groupScore_.push_back(scoreOfGroup_[g]);
        groupEnd_.push_back(next);
    }
    triangles_.reset(new uint32_t[next]);
    for (uint32_t t = 0; t < added_; ++t) {
        if (groupOfTriangle_[t] != leftOut)
            triangles_[starts[groupOfTriangle_[t]]++] = t;
    }
    count_ = next;
    groupOfTriangle_.reset();
}

} // namespace k7r
