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
// Use: init, reserveTriangles, addVertex / addTriangle, setFlags,
// computeTangents (when flags ask for tangents), weldVertices,
// buildIndexedTriangleSet, release.
class TriangleMeshBuilder {
public:
    void init();
    void release();
    void reserveTriangles(uint32_t count);
    void addVertex(const BuilderVertex& vertex) { vertices.push_back(vertex); }
    void addTriangle(const BuilderTriangle& triangle) { triangles.push_back(triangle); }
    void setFlags(VertexAttributes attributes) { flags = attributes; }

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
                                    const IdenticalCornerGroups& groups);
    void compactVertices(const IdenticalCornerGroups& groups,
                         const std::vector<uint32_t>& survivorOf);
    void fillVertexArrays(IndexedTriangleSet& set);
    template <typename Index>
    void fillIndices(Index* buffer);
    void fillSubsets(IndexedTriangleSet& set, const std::vector<MaterialRun>& runs);
};

} // namespace k7r
