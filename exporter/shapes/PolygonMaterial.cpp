/*
 * Maps a polygon to a material index, covering short lists and unassigned (-1) entries.
 */
#include "exporter/shapes/PolygonMaterial.h"

#include <maya/MIntArray.h>

namespace k7r {

int polygonMaterial(const MIntArray& polygonGroups, unsigned polygon)
{
    if (polygon >= polygonGroups.length())
        return 0;
    const int group = polygonGroups[polygon];
    return group == -1 ? 0 : group;
}

} // namespace k7r
