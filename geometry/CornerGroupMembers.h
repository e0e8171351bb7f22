// The corners of every group of identical corners, listed when welding
// first needs them: only groups that join another group's run are asked
// for their corners, and few are, so grouping keeps no member links.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace k7r {

class CornerGroupMembers {
public:
    // `groupOf`: per corner, its group, each of 0 to groupCount - 1.
    CornerGroupMembers(const std::vector<uint32_t>& groupOf, size_t groupCount)
        : groupOf(groupOf), groupCount(groupCount)
    {
    }

    // The corners of `group` in ascending order: [first, last).
    const uint32_t* first(uint32_t group);
    const uint32_t* last(uint32_t group);

private:
    // A counting sort of the corners by group, once.
    void list();

    const std::vector<uint32_t>& groupOf;
    size_t groupCount;
    std::vector<uint32_t> starts;   // per group, then the end
    std::vector<uint32_t> corners;  // grouped, ascending within a group
};

} // namespace k7r
