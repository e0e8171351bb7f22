// What the host tells about the corners of one polygon: its vertex ids and,
// per corner, the normal id, the UV pair of each set read and the colour id.
#pragma once

#include <maya/MIntArray.h>

#include <vector>

class MItMeshPolygon;
class MStringArray;

namespace k7r {

struct PolygonCorners {
    // Reads the current polygon of `polygons`. Every answer starts out
    // initialised, so a call that fails leaves a defined value: normal and
    // colour id -1, UV pair (0, 0). `uvSetCount` sets are read (the names
    // beyond `uvSetNames` give (0, 0)); normals and colours only when asked.
    void read(MItMeshPolygon& polygons, bool readNormals, const MStringArray& uvSetNames,
              unsigned uvSetCount, bool readColors);

    // The position of the first corner with this vertex id; -1 when the
    // polygon has none.
    int localIndex(int vertexId) const;

    MIntArray vertices;
    std::vector<int> normalIds;
    // Per UV set, per corner: u, v.
    std::vector<float> uvs[4];
    std::vector<int> colorIds;
};

} // namespace k7r
