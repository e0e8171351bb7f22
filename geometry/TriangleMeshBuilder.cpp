#include "geometry/TriangleMeshBuilder.h"

#include <algorithm>
#include <memory>
#include <cstddef>
#include <cstring>
#include <numeric>

#include "geometry/CompareVertices.h"
#include "geometry/CornerGroupMembers.h"
#include "geometry/IdenticalCornerGroups.h"
#include "geometry/TriangleListSort.h"
#include "geometry/VertexMergeSort.h"
#include "geometry/VertexTangents.h"

namespace k7r {

namespace {

// Triangles whose corners are grouped together when grouping while adding:
// their records (about 110 KB) stay in the processor's second-level cache.
constexpr size_t arrivingTriangles = 340;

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

void TriangleMeshBuilder::init(bool groupWhileAdding)
{
    std::vector<BuilderVertex>().swap(vertices);
    std::vector<BuilderTriangle>().swap(triangles);
    flags = 0;
    grouping = groupWhileAdding;
    cornerGroups = IdenticalCornerGrouping();
    std::vector<BuilderVertex>().swap(arriving);
    if (grouping)
        arriving.reserve(3 * arrivingTriangles);
}

void TriangleMeshBuilder::release()
{
    std::vector<BuilderTriangle>().swap(triangles);
    std::vector<BuilderVertex>().swap(vertices);
    std::vector<BuilderVertex>().swap(arriving);
    cornerGroups = IdenticalCornerGrouping();
}

void TriangleMeshBuilder::reserveTriangles(uint32_t count)
{
    triangles.reserve(count);
    const size_t corners = 3 * static_cast<size_t>(count);
    if (grouping)
        cornerGroups.reserve(corners);
    else
        vertices.reserve(corners);
}

void TriangleMeshBuilder::addCorners(const BuilderVertex* const* corners, int32_t material)
{
    const size_t first =
        grouping ? cornerGroups.cornerCount() + arriving.size() : vertices.size();
    BuilderTriangle triangle;
    triangle.material = material;
    for (uint32_t k = 0; k < 3; ++k)
        triangle.indices[k] = static_cast<uint32_t>(first) + k;
    std::vector<BuilderVertex>& list = grouping ? arriving : vertices;
    for (int k = 0; k < 3; ++k)
        list.push_back(*corners[k]);
    triangles.push_back(triangle);
    if (grouping && arriving.size() >= 3 * arrivingTriangles)
        groupArrivingCorners();
}

// The corners' tangents are the builder's own: worked out when the flags
// ask for tangents, zero otherwise. Welding can then work any corner's out
// again (cornerTangent), so none is kept.
void TriangleMeshBuilder::groupArrivingCorners()
{
    if ((flags & VertexAttribute::tangent) != 0) {
        for (size_t first = 0; first < arriving.size(); first += 3)
            computeTriangleCornerTangents(&arriving[first]);
    } else {
        for (BuilderVertex& corner : arriving)
            std::fill(corner.tangent, corner.tangent + 4, 0.0f);
    }
    cornerGroups.add(arriving.data(), arriving.size());
    arriving.clear();
}

void TriangleMeshBuilder::computeTangents()
{
    if (!grouping)
        computeVertexTangents(vertices, triangles);
}

// Identical corners are grouped first and the groups are sorted and swept by
// their first corners, so no unequal corner that the sort places among them
// can split them; the sort also has fewer items. Survivors and renumbering
// are then worked out per group, and each corner looks up its group's.
// Loose corners are freed once the runs are known; corners grouped while
// adding were never kept. The builder holds loose (welded) vertices
// afterwards.
void TriangleMeshBuilder::weldVertices()
{
    if (grouping)
        groupArrivingCorners();
    IdenticalCornerGroups groups =
        grouping ? cornerGroups.finish() : groupIdenticalCorners(vertices);
    grouping = false;
    std::vector<BuilderVertex>().swap(arriving);
    std::vector<BuilderVertex> loose;
    loose.swap(vertices);
    if (groups.records.empty())
        return;
    std::vector<uint32_t> numbers(groups.records.size());
    std::iota(numbers.begin(), numbers.end(), 0u);
    const std::vector<uint32_t> survivorOf =
        mergeRuns(sortVertexNumbers(numbers, groups.records), groups, loose);
    // The loose corners and tangent sums have served; freed before the
    // renumbering's own table is made.
    std::vector<BuilderVertex>().swap(loose);
    std::vector<uint32_t>().swap(numbers);
    std::vector<float>().swap(groups.tangentSums);
    compactVertices(groups, survivorOf);
}

// A corner's tangent direction, of which welding keeps no copy: that of the
// loose corner when the corners were given loose. Grouped as they came, it
// is worked out again from the corner's triangle, whose corners' groups hold
// their positions, normals and texture coordinates bit for bit (their first
// records' tangents may hold run sums, which the working out replaces), or
// zero without tangents.
const float* TriangleMeshBuilder::cornerTangent(uint32_t corner, const IdenticalCornerGroups& groups,
                                                const std::vector<BuilderVertex>& loose,
                                                BuilderVertex* scratch) const
{
    static const float zero[3] = {0.0f, 0.0f, 0.0f};
    if (!loose.empty())
        return loose[corner].tangent;
    if ((flags & VertexAttribute::tangent) == 0)
        return zero;
    const size_t first = corner - corner % 3;
    for (size_t k = 0; k < 3; ++k)
        scratch[k] = groups.records[groups.groupOf[first + k]];
    computeTriangleCornerTangents(scratch);
    return scratch[corner % 3].tangent;
}

// Each run starts at a group f and takes every following group whose
// corners all compare equal to f's first corner (not to a neighbour's). f's
// first corner survives and carries the sum of the run's tangent
// directions, added corner by corner: f's group in corner order, then each
// joining group likewise. The sort items' numbers are group numbers.
// Returns, per group, the group whose first corner survives for it.
std::vector<uint32_t> TriangleMeshBuilder::mergeRuns(const std::vector<VertexSortItem>& sorted,
                                                     IdenticalCornerGroups& groups,
                                                     const std::vector<BuilderVertex>& loose) const
{
    std::vector<BuilderVertex>& records = groups.records;
    std::vector<uint32_t> survivorOf(records.size());
    CornerGroupMembers members(groups.groupOf, records.size());
    BuilderVertex scratch[3];
    auto tangentOf = [&](uint32_t corner) { return cornerTangent(corner, groups, loose, scratch); };
    // Every corner of the group after its first, which is the record.
    auto joinsRun = [&](const VertexSortItem& first, const VertexSortItem& head) {
        if (compareSortItems(first, head, records.data()) != 0)
            return false;
        const float* survivor = records[first.number].tangent;
        const uint32_t* end = members.last(head.number);
        for (const uint32_t* m = members.first(head.number) + 1; m != end; ++m) {
            if (directionsPointApart(survivor, tangentOf(*m)))
                return false;
        }
        return true;
    };
    size_t at = 0;
    while (at < sorted.size()) {
        const uint32_t group = sorted[at].number;
        survivorOf[group] = group;
        const float* groupSum = &groups.tangentSums[3 * static_cast<size_t>(group)];
        float sum[3] = {groupSum[0], groupSum[1], groupSum[2]};
        size_t next = at + 1;
        while (next < sorted.size() && joinsRun(sorted[at], sorted[next])) {
            const uint32_t joining = sorted[next].number;
            survivorOf[joining] = group;
            const uint32_t* end = members.last(joining);
            for (const uint32_t* m = members.first(joining); m != end; ++m) {
                const float* tangent = tangentOf(*m);
                for (int k = 0; k < 3; ++k)
                    sum[k] += tangent[k];
            }
            ++next;
        }
        std::copy(sum, sum + 3, records[group].tangent);
        at = next;
    }
    return survivorOf;
}

// Survivors keep their relative order: numbered in ascending group order,
// which is ascending corner order. They move to the front of the group
// records in place (a survivor never moves up, as its number is at most its
// group's), and the records become the vertex list.
void TriangleMeshBuilder::compactVertices(IdenticalCornerGroups& groups,
                                          const std::vector<uint32_t>& survivorOf)
{
    std::vector<BuilderVertex>& records = groups.records;
    const size_t groupCount = records.size();
    std::vector<uint32_t> numberOf(groupCount);
    uint32_t survivors = 0;
    for (size_t g = 0; g < groupCount; ++g) {
        if (survivorOf[g] == g) {
            records[survivors] = records[g];
            numberOf[g] = survivors++;
        }
    }
    for (size_t g = 0; g < groupCount; ++g)
        numberOf[g] = numberOf[survivorOf[g]];
    for (BuilderTriangle& triangle : triangles) {
        for (uint32_t& index : triangle.indices)
            index = numberOf[groups.groupOf[index]];
    }
    records.resize(survivors);
    vertices.swap(records);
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
