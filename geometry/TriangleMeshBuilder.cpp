#include "geometry/TriangleMeshBuilder.h"

#include <algorithm>
#include <memory>
#include <cstddef>
#include <cstring>

#include "geometry/CompareVertices.h"
#include "geometry/IdenticalCornerGroups.h"
#include "geometry/TriangleListSort.h"
#include "geometry/VertexMergeSort.h"
#include "geometry/VertexTangents.h"

namespace k7r {

namespace {

// Scales the four weights to sum 1 when their sum is positive.
void normaliseWeights(float* weights)
{
    const float sum = ((weights[0] + weights[1]) + weights[2]) + weights[3];
    if (!(sum > 0.0f))
        return;
    const float reciprocal = 1.0f / sum;
    for (int k = 0; k < 4; ++k)
        weights[k] *= reciprocal;
}

}  // namespace

void TriangleMeshBuilder::init()
{
    std::vector<BuilderVertex>().swap(vertices);
    std::vector<BuilderTriangle>().swap(triangles);
    flags = 0;
}

void TriangleMeshBuilder::release()
{
    std::vector<BuilderTriangle>().swap(triangles);
    std::vector<BuilderVertex>().swap(vertices);
}

void TriangleMeshBuilder::reserveTriangles(uint32_t count)
{
    triangles.reserve(count);
}

void TriangleMeshBuilder::computeTangents()
{
    computeVertexTangents(vertices, triangles);
}

// Identical corners are grouped first and the groups are sorted and swept by
// their first corners, so no unequal corner that the sort places among them
// can split them; the sort also has fewer items. Survivors and renumbering
// are then worked out per group, and each corner looks up its group's.
void TriangleMeshBuilder::weldVertices()
{
    if (vertices.empty())
        return;
    IdenticalCornerGroups groups = groupIdenticalCorners(vertices);
    const std::vector<uint32_t> survivorOf =
        mergeRuns(sortVertexNumbers(groups.heads, vertices), groups);
    // The member links and tangent sums have served; freed before the
    // renumbering's own table is made.
    std::vector<uint32_t>().swap(groups.next);
    std::vector<float>().swap(groups.tangentSums);
    compactVertices(groups, survivorOf);
}

// Each run starts at the first corner f of a group and takes every following
// group whose corners all compare equal to f (not to a neighbour). f
// survives and carries the sum of the run's tangent directions, added corner
// by corner: f's group in corner order, then each joining group likewise.
// Returns, per group, the group whose first corner survives for it.
std::vector<uint32_t> TriangleMeshBuilder::mergeRuns(const std::vector<VertexSortItem>& sorted,
                                                     const IdenticalCornerGroups& groups)
{
    std::vector<uint32_t> survivorOf(groups.heads.size());
    auto joinsRun = [&](const VertexSortItem& first, const VertexSortItem& head) {
        if (compareSortItems(first, head, vertices.data()) != 0)
            return false;
        const BuilderVertex& survivor = vertices[first.number];
        const uint32_t end = IdenticalCornerGroups::none;
        for (uint32_t m = groups.next[head.number]; m != end; m = groups.next[m]) {
            if (tangentsPointApart(survivor, vertices[m]))
                return false;
        }
        return true;
    };
    size_t at = 0;
    while (at < sorted.size()) {
        const VertexSortItem& first = sorted[at];
        const uint32_t group = groups.groupOf[first.number];
        survivorOf[group] = group;
        const float* groupSum = &groups.tangentSums[3 * static_cast<size_t>(group)];
        float sum[3] = {groupSum[0], groupSum[1], groupSum[2]};
        size_t next = at + 1;
        while (next < sorted.size() && joinsRun(first, sorted[next])) {
            const uint32_t head = sorted[next].number;
            survivorOf[groups.groupOf[head]] = group;
            for (uint32_t m = head; m != IdenticalCornerGroups::none; m = groups.next[m]) {
                for (int k = 0; k < 3; ++k)
                    sum[k] += vertices[m].tangent[k];
            }
            ++next;
        }
        std::copy(sum, sum + 3, vertices[first.number].tangent);
        at = next;
    }
    return survivorOf;
}

// Survivors keep their relative order: numbered in ascending group order,
// which is ascending corner order. They move to the front of the list in
// place (a survivor never moves up, as its number is at most its corner),
// so no second list is allocated; the storage goes with release().
void TriangleMeshBuilder::compactVertices(const IdenticalCornerGroups& groups,
                                          const std::vector<uint32_t>& survivorOf)
{
    const size_t groupCount = groups.heads.size();
    std::vector<uint32_t> numberOf(groupCount);
    uint32_t survivors = 0;
    for (size_t g = 0; g < groupCount; ++g) {
        if (survivorOf[g] == g) {
            vertices[survivors] = vertices[groups.heads[g]];
            numberOf[g] = survivors++;
        }
    }
    for (size_t g = 0; g < groupCount; ++g)
        numberOf[g] = numberOf[survivorOf[g]];
    for (BuilderTriangle& triangle : triangles) {
        for (uint32_t& index : triangle.indices)
            index = numberOf[groups.groupOf[index]];
    }
    vertices.resize(survivors);
}

void TriangleMeshBuilder::groupByMaterial(std::vector<MaterialRun>& runs)
{
    sortTriangleList(triangles, static_cast<uint32_t>(vertices.size()));
    const uint32_t count = static_cast<uint32_t>(triangles.size());
    uint32_t first = 0;
    while (first < count) {
        uint32_t end = first + 1;
        while (end < count && triangles[end].material == triangles[first].material)
            ++end;
        MaterialRun run;
        run.firstTriangle = first;
        run.triangleCount = end - first;
        runs.push_back(run);
        first = end;
    }
}

IndexedTriangleSet* TriangleMeshBuilder::buildIndexedTriangleSet()
{
    std::vector<MaterialRun> runs;
    groupByMaterial(runs);
    // Owned here until it is handed over: a failed allocation of one of its
    // arrays frees the set and the arrays made before.
    std::unique_ptr<IndexedTriangleSet> set(new IndexedTriangleSet());
    const uint32_t vertexCount = static_cast<uint32_t>(vertices.size());
    set->allocate(vertexCount, flags);
    const bool wide = IndexedTriangleSet::needsWideIndices(vertexCount);
    set->allocateIndices(3 * static_cast<uint32_t>(triangles.size()), wide);
    fillVertexArrays(*set);
    if (wide)
        fillIndices(set->indices32());
    else
        fillIndices(set->indices16());
    fillSubsets(*set, runs);
    return set.release();
}

void TriangleMeshBuilder::fillVertexArrays(IndexedTriangleSet& set)
{
    float* uvArrays[4] = {set.uv0, set.uv1, set.uv2, set.uv3};
    for (size_t v = 0; v < vertices.size(); ++v) {
        BuilderVertex& vertex = vertices[v];
        std::memcpy(set.positions + 3 * v, vertex.position, sizeof vertex.position);
        if (set.normals != nullptr)
            std::memcpy(set.normals + 3 * v, vertex.normal, sizeof vertex.normal);
        for (int k = 0; k < 4; ++k) {
            if (uvArrays[k] != nullptr)
                std::memcpy(uvArrays[k] + 2 * v, vertex.uv[k], sizeof vertex.uv[k]);
        }
        if (set.colors != nullptr)
            std::memcpy(set.colors + 4 * v, vertex.color, sizeof vertex.color);
        if (set.blendWeights != nullptr) {
            normaliseWeights(vertex.weights);
            std::memcpy(set.blendWeights + 4 * v, vertex.weights, sizeof vertex.weights);
            std::memcpy(set.blendIndices + 4 * v, vertex.boneIndices, sizeof vertex.boneIndices);
        }
    }
}

template <typename Index>
void TriangleMeshBuilder::fillIndices(Index* buffer)
{
    for (size_t t = 0; t < triangles.size(); ++t) {
        for (int k = 0; k < 3; ++k)
            buffer[3 * t + k] = static_cast<Index>(triangles[t].indices[k]);
    }
}

void TriangleMeshBuilder::fillSubsets(IndexedTriangleSet& set, const std::vector<MaterialRun>& runs)
{
    set.allocateSubsets(static_cast<uint32_t>(runs.size()));
    for (size_t r = 0; r < runs.size(); ++r) {
        TriangleSubset& subset = *set.subsets[r];
        subset.firstIndex = 3 * runs[r].firstTriangle;
        subset.numIndices = 3 * runs[r].triangleCount;
        uint32_t smallest = 0xFFFFFFFFu;
        uint32_t largest = 0;
        for (uint32_t i = 0; i < subset.numIndices; ++i) {
            const uint32_t entry = set.index(subset.firstIndex + i);
            smallest = std::min(smallest, entry);
            largest = std::max(largest, entry);
        }
        subset.firstVertex = smallest;
        subset.numVertices = largest - smallest + 1;
    }
}

} // namespace k7r
