#include "exporter/shapes/TriangleCornerAssembler.h"

#include "exporter/shapes/SkinWeightTable.h"
#include "geometry/TriangleMeshBuilder.h"

#include <maya/MColorArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MString.h>

#include <cstdint>

namespace k7r {

// Every index the host hands over is checked against the array it indexes.
// One that is out of range falls back to what the corner gets when the host
// has no answer at all: a normal (0, 0, 0), a UV pair (0, 0), the colour
// (0, 0, 0, 1) with the colour warning, the no-weights rule for skin weights.

TriangleCornerAssembler::TriangleCornerAssembler(const MeshArrays& meshArrays,
                                                 const std::string& path)
    : arrays(meshArrays), meshPath(path)
{
}

void TriangleCornerAssembler::startPolygon(const PolygonCorners& corners)
{
    const unsigned count = corners.vertices.length();
    polygonIds.resize(count);
    for (unsigned c = 0; c < count; ++c)
        polygonIds[c] = corners.vertices[c];
    worked.resize(count);
    workedState.assign(count, Worked::notYet);
}

void TriangleCornerAssembler::addTriangle(TriangleMeshBuilder& builder,
                                          const PolygonCorners& corners,
                                          const MIntArray& triangleIds, int material)
{
    if (triangleIds.length() < 3)
        return;
    int ids[3];
    for (unsigned k = 0; k < 3; ++k) {
        ids[k] = triangleIds[k];
        if (ids[k] < 0 || static_cast<unsigned>(ids[k]) >= arrays.points.length())
            return;
    }
    const BuilderVertex* triangleCorners[3];
    for (unsigned k = 0; k < 3; ++k)
        triangleCorners[k] = &cornerOf(corners, ids[k], k);
    builder.addCorners(triangleCorners, material);
}

// The corner of the current polygon with this vertex id, worked out at its
// first use; a repeated use repeats the no-weights warning, as working it
// out again would. One the polygon does not hold is worked out into the
// triangle's scratch record `place`.
const BuilderVertex& TriangleCornerAssembler::cornerOf(const PolygonCorners& corners, int vertexId,
                                                       unsigned place)
{
    const int local = localIndex(corners, vertexId);
    if (local < 0 || static_cast<std::size_t>(local) >= workedState.size()) {
        BuilderVertex& vertex = scratch[place];
        vertex = blank;
        corner(corners, vertexId, local, vertex);
        return vertex;
    }
    BuilderVertex& vertex = worked[static_cast<std::size_t>(local)];
    Worked& state = workedState[static_cast<std::size_t>(local)];
    if (state == Worked::notYet) {
        vertex = blank;
        state = corner(corners, vertexId, local, vertex) ? Worked::doneWithoutWeights : Worked::done;
    } else if (state == Worked::doneWithoutWeights) {
        SkinWeightTable::warnNoWeights();
    }
    return vertex;
}

// The polygon's vertex ids, as startPolygon copied them when it was called
// for this polygon.
int TriangleCornerAssembler::localIndex(const PolygonCorners& corners, int vertexId) const
{
    if (polygonIds.size() != corners.vertices.length())
        return corners.localIndex(vertexId);
    for (std::size_t c = 0; c < polygonIds.size(); ++c) {
        if (polygonIds[c] == vertexId)
            return static_cast<int>(c);
    }
    return -1;
}

// A vertex id that is not one of the polygon's (the host should never give
// one; local is then -1) keeps its position and skin weights, which belong
// to the mesh point; the per-corner attributes have no corner to come from.
bool TriangleCornerAssembler::corner(const PolygonCorners& corners, int vertexId, int local,
                                     BuilderVertex& vertex)
{
    // Scaled in double precision, converted to float once.
    const MPoint& point = arrays.points[static_cast<unsigned>(vertexId)];
    vertex.position[0] = static_cast<float>(arrays.unitScale * point.x);
    vertex.position[1] = static_cast<float>(arrays.unitScale * point.y);
    vertex.position[2] = static_cast<float>(arrays.unitScale * point.z);

    if (arrays.normals != nullptr && local >= 0 &&
        static_cast<std::size_t>(local) < corners.normalIds.size())
        fillNormal(corners.normalIds[static_cast<std::size_t>(local)], vertex);
    for (unsigned s = 0; s < arrays.uvSetCount && local >= 0; ++s) {
        const std::size_t at = 2 * static_cast<std::size_t>(local);
        if (at + 1 < corners.uvs[s].size()) {
            vertex.uv[s][0] = corners.uvs[s][at];
            vertex.uv[s][1] = corners.uvs[s][at + 1];
        }
    }
    if (arrays.colors != nullptr) {
        const bool hasCorner =
            local >= 0 && static_cast<std::size_t>(local) < corners.colorIds.size();
        fillColor(hasCorner ? corners.colorIds[static_cast<std::size_t>(local)] : -1, vertex);
    }
    return arrays.skin != nullptr && fillSkin(vertexId, vertex);
}

void TriangleCornerAssembler::fillNormal(int normalId, BuilderVertex& vertex) const
{
    if (normalId < 0 || static_cast<unsigned>(normalId) >= arrays.normals->length())
        return;
    const MFloatVector& normal = (*arrays.normals)[static_cast<unsigned>(normalId)];
    vertex.normal[0] = normal.x;
    vertex.normal[1] = normal.y;
    vertex.normal[2] = normal.z;
}

void TriangleCornerAssembler::fillColor(int colorId, BuilderVertex& vertex)
{
    if (colorId < 0 || static_cast<unsigned>(colorId) >= arrays.colors->length()) {
        vertex.color[3] = 1.0f;
        if (!colorWarningShown) {
            MGlobal::displayWarning(MString(
                ("k7rExport: Vertex colors are incompletely assigned. Defaulting to 0,0,0 (" +
                 meshPath + ")")
                    .c_str()));
            colorWarningShown = true;
        }
        return;
    }
    const MColor& color = (*arrays.colors)[static_cast<unsigned>(colorId)];
    vertex.color[0] = color.r;
    vertex.color[1] = color.g;
    vertex.color[2] = color.b;
    vertex.color[3] = color.a;
}

bool TriangleCornerAssembler::fillSkin(int vertexId, BuilderVertex& vertex) const
{
    if (const SkinWeightTable::Row* row = arrays.skin->row(vertexId)) {
        for (int k = 0; k < 4; ++k) {
            vertex.weights[k] = row->weights[k];
            // Bone bytes keep the low 8 bits of the influence index.
            vertex.boneIndices[k] = static_cast<uint8_t>(row->influences[k] & 0xFFu);
        }
    }
    const float sum = ((vertex.weights[0] + vertex.weights[1]) + vertex.weights[2]) +
                      vertex.weights[3];
    if (sum != 0.0f)
        return false;
    SkinWeightTable::warnNoWeights();
    vertex.weights[0] = 1.0f;
    vertex.boneIndices[0] = 0;
    return true;
}

} // namespace k7r
