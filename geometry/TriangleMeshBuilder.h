// Where an exported mesh's triangle corners become an indexed triangle set.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BuilderTriangle.h"
#include "geometry/BuilderVertex.h"
#include "geometry/IdenticalCornerGroups.h"
#include "geometry/IndexedTriangleSet.h"
#include "geometry/MaterialRun.h"
#include "geometry/VertexAttributes.h"
#include "geometry/VertexMergeSort.h"

namespace k7r {

// Turns loose triangle corners into an indexed triangle set: optional
// tangents, welding of equal corners, grouping by material. Serves one mesh.
// Use: init, reserveTriangles, addVertex / addTriangle or addCorners,
// setFlags, computeTangents (when flags ask for tangents), weldVertices,
// buildIndexedTriangleSet, release.
//
// Initialised with groupWhileAdding, the builder takes whole triangles
// (addCorners) and works their tangents out and groups their corners for
// welding a few hundred triangles at a time, as they arrive, so that a
// mesh's corners are never all kept: only the first of every group of
// identical corners. The flags must then
// be set before the first triangle, and `vertices` stays empty until
// weldVertices. The result is the same, bit for bit.
class TriangleMeshBuilder {
public:
    void init(bool groupWhileAdding = false);
    void release();
    // Room for `count` triangles, and for their corners.
    void reserveTriangles(uint32_t count);
    void addVertex(const BuilderVertex& vertex) { vertices.push_back(vertex); }
    void addTriangle(const BuilderTriangle& triangle) { triangles.push_back(triangle); }
    // A triangle of three corners of its own: three vertices and the
    // triangle that names them, or the same grouped as they arrive.
    void addCorners(const BuilderVertex* const* corners, int32_t material);
    void setFlags(VertexAttributes attributes) { flags = attributes; }

    // Does nothing when grouping while adding: each triangle's tangents are
    // worked out as it arrives.
    void computeTangents();
    // Merges vertices that compare equal and renumbers the triangle corners.
    void weldVertices();
    // Sorts the triangles by material, then corners; appends one run per material.
    void groupByMaterial(std::vector<MaterialRun>& runs);
    // A new set the caller owns. Normalises the builder's blend weights.
    IndexedTriangleSet* buildIndexedTriangleSet();

    std::vector<BuilderVertex> vertices;
    std::vector<BuilderTriangle> triangles;
    VertexAttributes flags = 0;

private:
    std::vector<uint32_t> mergeRuns(const std::vector<VertexSortItem>& sorted,
                                    IdenticalCornerGroups& groups,
                                    const std::vector<BuilderVertex>& loose) const;
    const float* cornerTangent(uint32_t corner, const IdenticalCornerGroups& groups,
                               const std::vector<BuilderVertex>& loose, BuilderVertex* scratch) const;
    void compactVertices(IdenticalCornerGroups& groups, const std::vector<uint32_t>& survivorOf);
    void fillVertexArrays(IndexedTriangleSet& set);
    template <typename Index>
    void fillIndices(Index* buffer);
    void fillSubsets(IndexedTriangleSet& set, const std::vector<MaterialRun>& runs);

    // Tangents and grouping of the corners waiting in `arriving`.
    void groupArrivingCorners();

    bool grouping = false;
    IdenticalCornerGrouping cornerGroups;
    // When grouping while adding: the corners of the last few triangles,
    // worked on together once there are enough of them, in a buffer small
    // enough to stay cached and used over again.
    std::vector<BuilderVertex> arriving;
};

} // namespace k7r
