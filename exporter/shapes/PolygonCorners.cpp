/*
 * Gathers the vertex ids, normal ids, UV pairs and colour ids of the polygon the iterator points
 * at into arrays indexed by corner position, which the corner assembler later looks up by local
 * index.
 */
#include "exporter/shapes/PolygonCorners.h"

#include <maya/MItMeshPolygon.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>
#include <maya/MTypes.h>

namespace k7r {

void PolygonCorners::read(MItMeshPolygon& polygons, bool readNormals,
                          const MStringArray& uvSetNames, unsigned uvSetCount, bool readColors)
{
    // Emptied first, so a failed getVertices leaves zero corners instead of the previous polygon's
    // ids.
    vertices.setLength(0);
    polygons.getVertices(vertices);
    const unsigned corners = vertices.length();

    normalIds.assign(readNormals ? corners : 0, -1);
    for (unsigned c = 0; c < normalIds.size(); ++c) {
        MStatus status;
        const int id = polygons.normalIndex(static_cast<int>(c), &status);
        if (status == MS::kSuccess)
            normalIds[c] = id;
    }

    for (unsigned s = 0; s < 4; ++s) {
        // Sets beyond uvSetCount are emptied, so the assembler's size check skips them; for
        // example, 3 corners and 2 sets give two arrays of 6 floats.
        uvs[s].assign(s < uvSetCount ? 2 * corners : 0, 0.0f);
        if (s >= uvSetCount || s >= uvSetNames.length())
            continue;
        const MString& setName = uvSetNames[s];
        for (unsigned c = 0; c < corners; ++c) {
            float2 uv = {0.0f, 0.0f};
            if (polygons.getUV(static_cast<int>(c), uv, &setName) != MS::kSuccess)
                continue;
            uvs[s][2 * c] = uv[0];
            uvs[s][2 * c + 1] = uv[1];
        }
    }

    colorIds.assign(readColors ? corners : 0, -1);
    for (unsigned c = 0; c < colorIds.size(); ++c) {
        int id = -1;
        if (polygons.getColorIndex(static_cast<int>(c), id) == MS::kSuccess)
            colorIds[c] = id;
    }
}

int PolygonCorners::localIndex(int vertexId) const
{
    for (unsigned c = 0; c < vertices.length(); ++c) {
        if (vertices[c] == vertexId)
            return static_cast<int>(c);
    }
    return -1;
}

} // namespace k7r
