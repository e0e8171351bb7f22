#include "exporter/shapes/PolygonMaterial.h"

#include <maya/MIntArray.h>

int polygonMaterial(const MIntArray& polygonGroups, unsigned polygon)
{
    if (polygon >= polygonGroups.length())
        return 0;
    const int group = polygonGroups[polygon];
    return group == -1 ? 0 : group;
}
