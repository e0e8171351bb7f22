#include "geometry/VertexMergeSort.h"

#include <algorithm>
#include <cstddef>

namespace k7r {

namespace {

// Below this length a run is sorted by insertion, which also stays in bounds
// whatever the comparison answers.
constexpr size_t insertionRun = 16;

void insertionSort(VertexSortItem* first, size_t count, const BuilderVertex* vertices)
{
    for (size_t i = 1; i < count; ++i) {
        const VertexSortItem moving = first[i];
        size_t j = i;
        while (j > 0 && compareSortItems(moving, first[j - 1], vertices) < 0) {
            first[j] = first[j - 1];
            --j;
        }
        first[j] = moving;
    }
}

// Merges the sorted halves [left, middle) and [middle, end) into out; an
// element of the right half goes first only when it compares below.
void merge(const VertexSortItem* left, const VertexSortItem* middle, const VertexSortItem* end,
           VertexSortItem* out, const BuilderVertex* vertices)
{
    const VertexSortItem* right = middle;
    while (left != middle && right != end) {
        if (compareSortItems(*right, *left, vertices) < 0)
            *out++ = *right++;
        else
            *out++ = *left++;
    }
    out = std::copy(left, middle, out);
    std::copy(right, end, out);
}

}  // namespace

std::vector<VertexSortItem> sortVertexNumbers(const std::vector<uint32_t>& numbers,
                                              const std::vector<BuilderVertex>& vertices)
{
    const size_t count = numbers.size();
    const BuilderVertex* records = vertices.data();
    std::vector<VertexSortItem> items(count);
    for (size_t i = 0; i < count; ++i) {
        const BuilderVertex& vertex = records[numbers[i]];
        items[i] = {{vertex.position[0], vertex.position[1], vertex.position[2]}, numbers[i]};
    }
    for (size_t first = 0; first < count; first += insertionRun)
        insertionSort(items.data() + first, std::min(insertionRun, count - first), records);
    std::vector<VertexSortItem> buffer(count);
    VertexSortItem* from = items.data();
    VertexSortItem* to = buffer.data();
    for (size_t width = insertionRun; width < count; width *= 2) {
        for (size_t first = 0; first < count; first += 2 * width) {
            const size_t middle = std::min(first + width, count);
            const size_t end = std::min(first + 2 * width, count);
            merge(from + first, from + middle, from + end, to + first, records);
        }
        std::swap(from, to);
    }
    if (from != items.data())
        items.swap(buffer);
    return items;
}

} // namespace k7r
