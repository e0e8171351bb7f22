/*
 * Lists each group's corners lazily: the first call to first or last runs a counting sort, after
 * which both read offsets into the sorted list.
 */
#include "geometry/CornerGroupMembers.h"

namespace k7r {

const uint32_t* CornerGroupMembers::first(uint32_t group)
{
    if (starts.empty())
        list();
    return corners.data() + starts[group];
}

const uint32_t* CornerGroupMembers::last(uint32_t group)
{
    if (starts.empty())
        list();
    return corners.data() + starts[static_cast<size_t>(group) + 1];
}

void CornerGroupMembers::list()
{
    starts.assign(groupCount + 1, 0);
    for (uint32_t group : groupOf)
        ++starts[static_cast<size_t>(group) + 1];
    for (size_t g = 0; g < groupCount; ++g)
        starts[g + 1] += starts[g];
    corners.resize(groupOf.size());
    // Each group's cursor starts at its offset; visiting corners in ascending order keeps every
    // group ascending.
    std::vector<uint32_t> at(starts.begin(), starts.end() - 1);
    for (size_t c = 0; c < groupOf.size(); ++c)
        corners[at[groupOf[c]]++] = static_cast<uint32_t>(c);
}

} // namespace k7r
