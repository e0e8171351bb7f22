#include "geometry/IndexedTriangleSet.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "geometry/FirstUseNumbering.h"
#include "geometry/VertexCacheOptimizer.h"

namespace k7r {

namespace {

template <typename T>
void copyArray(const T* from, T*& to, uint32_t vertexCount, int perVertex)
{
    if (from != nullptr && to != nullptr)
        std::memcpy(to, from, sizeof(T) * perVertex * static_cast<size_t>(vertexCount));
}

// Moves the element of every vertex v (PerVertex values of T) to position
// newNumber[v]: scattered into scratch, then copied back, which is cheaper
// than filling a fresh array.
template <int PerVertex, typename T>
void permuteArray(T* array, const uint32_t* newNumber, uint32_t vertexCount,
                  unsigned char* scratch)
{
    if (array == nullptr)
        return;
    constexpr size_t bytes = sizeof(T) * PerVertex;
    const unsigned char* from = reinterpret_cast<const unsigned char*>(array);
    for (uint32_t v = 0; v < vertexCount; ++v)
        std::memcpy(scratch + bytes * newNumber[v], from + bytes * v, bytes);
    std::memcpy(array, scratch, bytes * vertexCount);
}

// The largest element of any attribute array, in bytes.
constexpr size_t largestElementBytes = 4 * sizeof(float);

void setVertexRange(TriangleSubset& subset, uint32_t triangles, FirstUseNumbering::Range range)
{
    if (triangles == 0) {
        subset.firstVertex = 0;
        subset.numVertices = 0;
        return;
    }
    subset.firstVertex = range.smallest;
    subset.numVertices = range.largest - range.smallest + 1;
}

template <typename Index>
FirstUseNumbering::Range rangeOf(const Index* entries, uint32_t count)
{
    FirstUseNumbering::Range range;
    for (uint32_t i = 0; i < count; ++i) {
        range.smallest = std::min<uint32_t>(range.smallest, entries[i]);
        range.largest = std::max<uint32_t>(range.largest, entries[i]);
    }
    return range;
}

// Renumbers the entries [from, to) in place, those of them that lie before
// end.
template <typename Index>
void renumberInPlace(Index* buffer, uint32_t from, uint32_t to, uint32_t end,
                     FirstUseNumbering& numbering)
{
    to = std::min(to, end);
    if (from < to)
        numbering.renumber(buffer + from, buffer + from, to - from);
}

}  // namespace

IndexedTriangleSet::~IndexedTriangleSet()
{
    releaseIndices();
    releaseSubsets();
}

void IndexedTriangleSet::releaseIndices()
{
    ::operator delete(indices);
    indices = nullptr;
    numIndices = 0;
}

void IndexedTriangleSet::releaseSubsets()
{
    for (uint32_t i = 0; i < numSubsets; ++i)
        delete subsets[i];
    delete[] subsets;
    subsets = nullptr;
    numSubsets = 0;
}

void IndexedTriangleSet::allocateIndices(uint32_t count, bool wide)
{
    releaseIndices();
    const size_t width = wide ? sizeof(uint32_t) : sizeof(uint16_t);
    indices = ::operator new(width * count);
    numIndices = count;
}

void IndexedTriangleSet::allocateSubsets(uint32_t count)
{
    releaseSubsets();
    subsets = new TriangleSubset*[count];
    for (uint32_t i = 0; i < count; ++i)
        subsets[i] = new TriangleSubset();
    numSubsets = count;
}

IndexedTriangleSet* IndexedTriangleSet::clone() const
{
    IndexedTriangleSet* copy = new IndexedTriangleSet();
    const bool wide = hasWideIndices();
    copy->allocateIndices(numIndices, wide);
    copy->allocate(numVertices, flags);
    copy->allocateSubsets(numSubsets);
    copyArray(positions, copy->positions, numVertices, 3);
    copyArray(uv0, copy->uv0, numVertices, 2);
    copyArray(uv1, copy->uv1, numVertices, 2);
    copyArray(uv2, copy->uv2, numVertices, 2);
    copyArray(uv3, copy->uv3, numVertices, 2);
    copyArray(normals, copy->normals, numVertices, 3);
    copyArray(colors, copy->colors, numVertices, 4);
    copyArray(blendWeights, copy->blendWeights, numVertices, 4);
    copyArray(blendIndices, copy->blendIndices, numVertices, 4);
    if (numIndices != 0)
        std::memcpy(copy->indices, indices, (wide ? 4 : 2) * static_cast<size_t>(numIndices));
    for (uint32_t i = 0; i < numSubsets; ++i)
        *copy->subsets[i] = *subsets[i];
    return copy;
}

void IndexedTriangleSet::optimize()
{
    if (isOptimized)
        return;
    isOptimized = true;
    if (hasWideIndices())
        optimizeBuffer(indices32());
    else
        optimizeBuffer(indices16());
}

// Vertices are numbered by first use over the first whole triangles of the
// buffer (walked); the entries after them are renumbered at the end, once
// the vertices that nothing names have numbers too.
template <typename Index>
void IndexedTriangleSet::optimizeBuffer(Index* buffer)
{
    // One scratch buffer, not cleared, takes each subset's reordered
    // triangles and then each attribute array as it is moved: fresh memory
    // costs more here than copying.
    const size_t scratchEntries =
        std::max<size_t>(3 * static_cast<size_t>(largestSubsetTriangles()),
                         (largestElementBytes * numVertices + sizeof(Index) - 1) / sizeof(Index));
    std::unique_ptr<Index[]> scratch(new Index[scratchEntries]);
    FirstUseNumbering numbering(numVertices);
    const uint32_t walked = 3 * (numIndices / 3);
    const bool inOrder = subsetsFollowEachOther();
    if (inOrder) {
        reorderAndRenumber(buffer, scratch.get(), numbering);
    } else {
        reorderSubsets(buffer, scratch.get());
        numbering.renumber(buffer, buffer, walked);
    }
    numbering.numberUnused();
    numbering.map(buffer + walked, numIndices - walked);
    if (!inOrder)
        recomputeSubsetRanges(buffer);
    permuteAttributes(numbering.newNumbers(), reinterpret_cast<unsigned char*>(scratch.get()));
}

uint32_t IndexedTriangleSet::largestSubsetTriangles() const
{
    uint32_t largest = 0;
    for (uint32_t s = 0; s < numSubsets; ++s)
        largest = std::max(largest, subsets[s]->numIndices / 3);
    return largest;
}

// Whether the subsets lie in buffer order without overlapping, each with its
// whole triangles among the walked entries, as the builder makes them. Then
// the buffer can be renumbered subset by subset as each is reordered.
bool IndexedTriangleSet::subsetsFollowEachOther() const
{
    const uint64_t walked = 3 * (numIndices / 3);
    uint64_t end = 0;
    for (uint32_t s = 0; s < numSubsets; ++s) {
        const TriangleSubset& subset = *subsets[s];
        const uint64_t first = subset.firstIndex;
        if (first < end || first + 3 * (subset.numIndices / 3) > walked ||
            first + subset.numIndices > numIndices)
            return false;
        end = first + subset.numIndices;
    }
    return true;
}

// Reorders each subset into reordered and renumbers it on the way back into
// the buffer, together with the entries that lie between subsets, all in
// buffer order; the subsets' vertex ranges come out of the same pass.
template <typename Index>
void IndexedTriangleSet::reorderAndRenumber(Index* buffer, Index* reordered,
                                            FirstUseNumbering& numbering)
{
    const uint32_t walked = 3 * (numIndices / 3);
    uint32_t renumbered = 0;  // entries before it are done
    for (uint32_t s = 0; s < numSubsets; ++s) {
        TriangleSubset& subset = *subsets[s];
        renumberInPlace(buffer, renumbered, subset.firstIndex, walked, numbering);
        const uint32_t triangles = subset.numIndices / 3;
        Index* entries = buffer + subset.firstIndex;
        optimizeVertexCache(triangles, subset.firstVertex, subset.numVertices, entries, reordered);
        setVertexRange(subset, triangles, numbering.renumber(reordered, entries, 3 * triangles));
        // Entries past the last whole triangle stay where they are.
        renumbered = subset.firstIndex + 3 * triangles;
    }
    renumberInPlace(buffer, renumbered, walked, walked, numbering);
}

template <typename Index>
void IndexedTriangleSet::reorderSubsets(Index* buffer, Index* reordered)
{
    for (uint32_t s = 0; s < numSubsets; ++s) {
        const TriangleSubset& subset = *subsets[s];
        const uint32_t triangles = subset.numIndices / 3;
        Index* entries = buffer + subset.firstIndex;
        optimizeVertexCache(triangles, subset.firstVertex, subset.numVertices, entries, reordered);
        // Entries past the last whole triangle stay where they are.
        std::copy_n(reordered, 3 * static_cast<size_t>(triangles), entries);
    }
}

void IndexedTriangleSet::permuteAttributes(const uint32_t* newNumber, unsigned char* scratch)
{
    permuteArray<3>(positions, newNumber, numVertices, scratch);
    permuteArray<2>(uv0, newNumber, numVertices, scratch);
    permuteArray<2>(uv1, newNumber, numVertices, scratch);
    permuteArray<2>(uv2, newNumber, numVertices, scratch);
    permuteArray<2>(uv3, newNumber, numVertices, scratch);
    permuteArray<3>(normals, newNumber, numVertices, scratch);
    permuteArray<4>(colors, newNumber, numVertices, scratch);
    permuteArray<4>(blendWeights, newNumber, numVertices, scratch);
    permuteArray<4>(blendIndices, newNumber, numVertices, scratch);
}

template <typename Index>
void IndexedTriangleSet::recomputeSubsetRanges(const Index* buffer)
{
    for (uint32_t s = 0; s < numSubsets; ++s) {
        TriangleSubset& subset = *subsets[s];
        const uint32_t triangles = subset.numIndices / 3;
        setVertexRange(subset, triangles, rangeOf(buffer + subset.firstIndex, 3 * triangles));
    }
}

} // namespace k7r
