/*
 * Each old vertex gets a new number the first time renumber meets it, counting up from next_
 * across calls, so successive calls over one buffer continue a single numbering. numberUnused then
 * numbers the remaining vertices after those, and map rewrites further entries through the
 * finished table.
 */
#include "geometry/FirstUseNumbering.h"

#include <algorithm>

namespace k7r {

FirstUseNumbering::FirstUseNumbering(uint32_t vertexCount)
    : vertexCount_(vertexCount), newNumber_(new uint32_t[vertexCount])
{
    std::fill_n(newNumber_.get(), vertexCount, none);
}

template <typename Index>
FirstUseNumbering::Range FirstUseNumbering::renumber(const Index* from, Index* to, uint32_t count)
{
    uint32_t* newNumber = newNumber_.get();
    uint32_t next = next_;
    Range range;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t& slot = newNumber[from[i]];
        // For entries 5, 2, 5, 7 on a fresh numbering, vertices 5, 2 and 7 get 0, 1 and 2, so to
        // holds 0, 1, 0, 2 and the range is 0 to 2.
        if (slot == none)
            slot = next++;
        const uint32_t number = slot;
        to[i] = static_cast<Index>(number);
        range.smallest = std::min(range.smallest, number);
        range.largest = std::max(range.largest, number);
    }
    next_ = next;
    return range;
}

void FirstUseNumbering::numberUnused()
{
    if (next_ == vertexCount_)
        return;  // every vertex is named, as in every set the builder makes
    for (uint32_t v = 0; v < vertexCount_; ++v) {
        if (newNumber_[v] == none)
            newNumber_[v] = next_++;
    }
}

template <typename Index>
void FirstUseNumbering::map(Index* entries, uint32_t count) const
{
    for (uint32_t i = 0; i < count; ++i)
        entries[i] = static_cast<Index>(newNumber_[entries[i]]);
}

template FirstUseNumbering::Range FirstUseNumbering::renumber(const uint16_t*, uint16_t*, uint32_t);
template FirstUseNumbering::Range FirstUseNumbering::renumber(const uint32_t*, uint32_t*, uint32_t);
template void FirstUseNumbering::map(uint16_t*, uint32_t) const;
template void FirstUseNumbering::map(uint32_t*, uint32_t) const;

} // namespace k7r
