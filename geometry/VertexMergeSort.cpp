#include "geometry/VertexMergeSort.h"

#include <algorithm>
#include <cstddef>

#include "geometry/CompareVertices.h"

namespace {

// Below this length a run is sorted by insertion, which also stays in bounds
// whatever the comparison answers.
constexpr size_t insertionRun = 16;

void insertionSort(uint32_t* first, size_t count, const BuilderVertex* vertices)
{
    for (size_t i = 1; i < count; ++i) {
        const uint32_t moving = first[i];
        size_t j = i;
        while (j > 0 && compareVertices(vertices[moving], vertices[first[j - 1]]) < 0) {
            first[j] = first[j - 1];
            --j;
        }
        first[j] = moving;
    }
}

// Merges the sorted halves [left, middle) and [middle, end) into out; an
// element of the right half goes first only when it compares below.
void merge(const uint32_t* left, const uint32_t* middle, const uint32_t* end, uint32_t* out,
           const BuilderVertex* vertices)
{
    const uint32_t* right = middle;
    while (left != middle && right != end) {
        if (compareVertices(vertices[*right], vertices[*left]) < 0)
            *out++ = *right++;
        else
            *out++ = *left++;
    }
    out = std::copy(left, middle, out);
    std::copy(right, end, out);
}

}  // namespace

void sortVertexNumbers(std::vector<uint32_t>& numbers, const std::vector<BuilderVertex>& vertices)
{
    const size_t count = numbers.size();
    const BuilderVertex* records = vertices.data();
    for (size_t first = 0; first < count; first += insertionRun)
        insertionSort(numbers.data() + first, std::min(insertionRun, count - first), records);
    std::vector<uint32_t> buffer(count);
    uint32_t* from = numbers.data();
    uint32_t* to = buffer.data();
    for (size_t width = insertionRun; width < count; width *= 2) {
        for (size_t first = 0; first < count; first += 2 * width) {
            const size_t middle = std::min(first + width, count);
            const size_t end = std::min(first + 2 * width, count);
            merge(from + first, from + middle, from + end, to + first, records);
        }
        std::swap(from, to);
    }
    if (from != numbers.data())
        std::copy(from, from + count, numbers.data());
}
