// A fast start for vertex-cache optimisation: the triangles in order of
// their first scores, sorted by counting.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "geometry/TriangleSelectionKey.h"

namespace k7r {

// All triangles in selection order of their scores at the start of the cache
// ordering, read front to back. Sorting is by counting: triangles are grouped
// by score value, which works when the scores take few distinct values, as
// they do in meshes whose vertices have few distinct valences. Meshes with
// more values are left to the caller's heap.
class TriangleScoreOrder {
public:
    static constexpr uint32_t maxDistinctScores = 1024;

    // Starts a sort of triangleCount triangles, which add then receives in
    // order 0, 1, ...
    void start(uint32_t triangleCount);
    // Adds the next triangle with its score; a triangle whose score is not
    // positive is left out of the order. Returns false, and leaves the order
    // empty, when the scores take more than maxDistinctScores values;
    // nothing more may be added then.
    bool add(float score)
    {
        if (!(score > 0.0f)) {
            groupOfTriangle_[added_++] = leftOut;
            return true;
        }
        uint32_t bits;
        std::memcpy(&bits, &score, sizeof bits);
        // Neighbouring triangles often score alike.
        if (bits != lastBits_ || groupSizes_.empty()) {
            lastBits_ = bits;
            lastGroup_ = groupOf(bits);
            if (lastGroup_ == maxDistinctScores) {
                clear();
                return false;
            }
        }
        ++groupSizes_[lastGroup_];
        groupOfTriangle_[added_++] = static_cast<uint16_t>(lastGroup_);
        return true;
    }
    // Sorts the triangles added; once all of them are in.
    void finish();

    // start, add for scoreOf(0), scoreOf(1), ..., finish.
    template <typename ScoreOf>
    bool build(uint32_t triangleCount, ScoreOf scoreOf)
    {
        start(triangleCount);
        for (uint32_t t = 0; t < triangleCount; ++t) {
            if (!add(scoreOf(t)))
                return false;
        }
        finish();
        return true;
    }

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
    static constexpr uint16_t leftOut = 0xFFFF;

    uint32_t groupOf(uint32_t scoreBits);
    void clear();

    // Open addressing from score bits to group, twice as many places as
    // groups allowed.
    static constexpr uint32_t tableSize = 2 * maxDistinctScores;
    std::vector<uint32_t> tableBits_;
    std::vector<uint32_t> tableGroup_;
    std::vector<float> scoreOfGroup_;  // in order of first appearance
    std::vector<uint32_t> groupSizes_;
    std::unique_ptr<uint16_t[]> groupOfTriangle_;
    uint32_t added_ = 0;
    uint32_t lastBits_ = 0;
    uint32_t lastGroup_ = 0;

    std::unique_ptr<uint32_t[]> triangles_;
    uint32_t count_ = 0;
    uint32_t next_ = 0;
    // The groups in selection order: score, and end in triangles_.
    std::vector<float> groupScore_;
    std::vector<uint32_t> groupEnd_;
    uint32_t group_ = 0;
};

} // namespace k7r
