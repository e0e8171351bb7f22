#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/TriangleSelectionKey.h"

// All triangles in selection order of their scores at the start of the cache
// ordering, read front to back. Sorting is by counting: triangles are grouped
// by score value, which works when the scores take few distinct values, as
// they do in meshes whose vertices have few distinct valences. Meshes with
// more values are left to the caller's heap.
class TriangleScoreOrder {
public:
    static constexpr uint32_t maxDistinctScores = 1024;

    // Sorts triangles 0 to triangleCount - 1 by scoreOf(t), which must be
    // positive. Returns false and stays empty when the scores take more than
    // maxDistinctScores values.
    template <typename ScoreOf>
    bool build(uint32_t triangleCount, ScoreOf scoreOf);

    bool empty() const { return next_ == count_; }
    // The key of the first triangle not yet taken off; only when not empty.
    uint64_t top() const { return selectionKey(groupScore_[group_], triangles_[next_]); }
    void pop()
    {
        ++next_;
        while (group_ < groupEnd_.size() && groupEnd_[group_] == next_)
            ++group_;
    }

private:
    uint32_t groupOf(float score);
    void arrangeGroups(const std::vector<uint32_t>& groupSizes, std::vector<uint32_t>& starts);
    void clear();

    // Open addressing from score bits to group, twice as many places as
    // groups allowed.
    static constexpr uint32_t tableSize = 2 * maxDistinctScores;
    std::vector<uint32_t> tableBits_;
    std::vector<uint32_t> tableGroup_;
    std::vector<float> scoreOfGroup_;  // in order of first appearance

    std::unique_ptr<uint32_t[]> triangles_;
    uint32_t count_ = 0;
    uint32_t next_ = 0;
    // The groups in selection order: score, and end in triangles_.
    std::vector<float> groupScore_;
    std::vector<uint32_t> groupEnd_;
    uint32_t group_ = 0;
};

template <typename ScoreOf>
bool TriangleScoreOrder::build(uint32_t triangleCount, ScoreOf scoreOf)
{
    clear();
    std::unique_ptr<uint16_t[]> groupOfTriangle(new uint16_t[triangleCount]);
    std::vector<uint32_t> groupSizes;
    for (uint32_t t = 0; t < triangleCount; ++t) {
        const uint32_t group = groupOf(scoreOf(t));
        if (group == maxDistinctScores) {
            clear();
            return false;
        }
        if (group == groupSizes.size())
            groupSizes.push_back(0);
        ++groupSizes[group];
        groupOfTriangle[t] = static_cast<uint16_t>(group);
    }
    std::vector<uint32_t> starts;
    arrangeGroups(groupSizes, starts);
    // Triangles go in in input order, so each group keeps the earlier first.
    triangles_.reset(new uint32_t[triangleCount]);
    for (uint32_t t = 0; t < triangleCount; ++t)
        triangles_[starts[groupOfTriangle[t]]++] = t;
    count_ = triangleCount;
    return true;
}
