#include "geometry/IndexedTriangleSet.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "geometry/VertexCacheOptimizer.h"

namespace {

constexpr uint32_t none = 0xFFFFFFFFu;

template <typename T>
void copyArray(const T* from, T*& to, uint32_t vertexCount, int perVertex)
{
    if (from != nullptr && to != nullptr)
        std::memcpy(to, from, sizeof(T) * perVertex * static_cast<size_t>(vertexCount));
}

// Moves the element of every vertex v to position newNumber[v].
template <typename T>
void permuteArray(T*& array, const uint32_t* newNumber, uint32_t vertexCount, int perVertex)
{
    if (array == nullptr)
        return;
    T* moved = new T[static_cast<size_t>(vertexCount) * perVertex];
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const size_t from = static_cast<size_t>(v) * perVertex;
        const size_t to = static_cast<size_t>(newNumber[v]) * perVertex;
        for (int k = 0; k < perVertex; ++k)
            moved[to + k] = array[from + k];
    }
    delete[] array;
    array = moved;
}

template <typename Index>
void subsetRange(const Index* entries, uint32_t count, TriangleSubset& subset)
{
    uint32_t smallest = entries[0];
    uint32_t largest = entries[0];
    for (uint32_t i = 1; i < count; ++i) {
        smallest = std::min<uint32_t>(smallest, entries[i]);
        largest = std::max<uint32_t>(largest, entries[i]);
    }
    subset.firstVertex = smallest;
    subset.numVertices = largest - smallest + 1;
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

template <typename Index>
void IndexedTriangleSet::optimizeBuffer(Index* buffer)
{
    reorderSubsets(buffer);
    renumberByFirstUse(buffer);
    recomputeSubsetRanges(buffer);
}

template <typename Index>
void IndexedTriangleSet::reorderSubsets(Index* buffer)
{
    std::vector<Index> reordered;
    for (uint32_t s = 0; s < numSubsets; ++s) {
        const TriangleSubset& subset = *subsets[s];
        const uint32_t triangles = subset.numIndices / 3;
        reordered.resize(3 * static_cast<size_t>(triangles));
        Index* entries = buffer + subset.firstIndex;
        optimizeVertexCache(triangles, subset.firstVertex, subset.numVertices, entries,
                            reordered.data());
        // Entries past the last whole triangle stay where they are.
        std::copy(reordered.begin(), reordered.end(), entries);
    }
}

// New numbers in the order the buffer first uses the vertices; a vertex
// that no entry names follows all used ones, in ascending old order, so
// that every attribute element keeps a place.
template <typename Index>
void IndexedTriangleSet::renumberByFirstUse(Index* buffer)
{
    std::vector<uint32_t> newNumber(numVertices, none);
    uint32_t next = 0;
    const uint32_t walked = 3 * (numIndices / 3);
    for (uint32_t i = 0; i < walked; ++i) {
        uint32_t& number = newNumber[buffer[i]];
        if (number == none)
            number = next++;
    }
    for (uint32_t& number : newNumber) {
        if (number == none)
            number = next++;
    }
    for (uint32_t i = 0; i < numIndices; ++i)
        buffer[i] = static_cast<Index>(newNumber[buffer[i]]);
    permuteAttributes(newNumber.data());
}

void IndexedTriangleSet::permuteAttributes(const uint32_t* newNumber)
{
    permuteArray(positions, newNumber, numVertices, 3);
    permuteArray(uv0, newNumber, numVertices, 2);
    permuteArray(uv1, newNumber, numVertices, 2);
    permuteArray(uv2, newNumber, numVertices, 2);
    permuteArray(uv3, newNumber, numVertices, 2);
    permuteArray(normals, newNumber, numVertices, 3);
    permuteArray(colors, newNumber, numVertices, 4);
    permuteArray(blendWeights, newNumber, numVertices, 4);
    permuteArray(blendIndices, newNumber, numVertices, 4);
}

template <typename Index>
void IndexedTriangleSet::recomputeSubsetRanges(const Index* buffer)
{
    for (uint32_t s = 0; s < numSubsets; ++s) {
        TriangleSubset& subset = *subsets[s];
        const uint32_t triangles = subset.numIndices / 3;
        if (triangles == 0) {
            subset.firstVertex = 0;
            subset.numVertices = 0;
            continue;
        }
        subsetRange(buffer + subset.firstIndex, 3 * triangles, subset);
    }
}
