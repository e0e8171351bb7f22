// The material index of a polygon: its shading group's index.
#pragma once

class MIntArray;

namespace k7r {

// The entry of `polygonGroups` (the host's per-polygon shading-group
// indices) for `polygon`. A polygon without a group (-1) takes the first
// group's material, 0; so does a polygon the list does not reach.
int polygonMaterial(const MIntArray& polygonGroups, unsigned polygon);

} // namespace k7r
