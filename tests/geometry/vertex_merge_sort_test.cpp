// The merge sort of welding, whatever the comparison answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "geometry/CompareVertices.h"
#include "geometry/VertexMergeSort.h"
#include "tests/geometry/MeshBuilderFixture.h"

using namespace k7r;

namespace {

using meshbuilder::at;

// The numbers 0 to count - 1, each vertex of a list once.
std::vector<uint32_t> everyNumber(size_t count)
{
    std::vector<uint32_t> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0u);
    return numbers;
}

TEST(VertexMergeSort, StaysAPermutationWhateverTheComparison)
{
    // Values on a 0.00007 lattice with NaNs mixed in: equal to neighbours,
    // unequal two steps away, so the comparison is not transitive.
    std::mt19937 random(17);
    std::vector<BuilderVertex> vertices;
    for (int i = 0; i < 3000; ++i) {
        const float x = random() % 10 == 0 ? std::numeric_limits<float>::quiet_NaN()
                                           : static_cast<float>(random() % 50) * 0.00007f;
        vertices.push_back(at(x, static_cast<float>(random() % 3) * 0.00006f));
    }
    const std::vector<uint32_t> numbers = everyNumber(vertices.size());
    const std::vector<VertexSortItem> first = sortVertexNumbers(numbers, vertices);
    const std::vector<VertexSortItem> second = sortVertexNumbers(numbers, vertices);
    ASSERT_EQ(first.size(), numbers.size());
    std::vector<bool> seen(numbers.size(), false);
    for (size_t i = 0; i < first.size(); ++i) {
        const uint32_t n = first[i].number;
        EXPECT_EQ(n, second[i].number);  // deterministic
        ASSERT_LT(n, numbers.size());
        ASSERT_FALSE(seen[n]);
        seen[n] = true;
        // The item carries its vertex's position.
        EXPECT_EQ(std::memcmp(first[i].position, vertices[n].position, sizeof vertices[n].position),
                  0);
    }
}

TEST(VertexMergeSort, ItemsCompareAsTheirVertices)
{
    // Positions that often agree within the tolerance (or are not numbers),
    // so that many comparisons go on to the later fields.
    std::mt19937 random(5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<BuilderVertex> vertices;
    for (int i = 0; i < 120; ++i) {
        BuilderVertex v = at(static_cast<float>(random() % 4) * 0.00006f,
                             random() % 8 == 0 ? nan : static_cast<float>(random() % 2));
        v.normal[1] = static_cast<float>(random() % 3) * 0.00007f;
        v.tangent[0] = random() % 2 ? 1.0f : -1.0f;
        v.boneIndices[3] = static_cast<uint8_t>(random() % 2);
        vertices.push_back(v);
    }
    const std::vector<uint32_t> numbers = everyNumber(vertices.size());
    const std::vector<VertexSortItem> items = sortVertexNumbers(numbers, vertices);
    for (const VertexSortItem& a : items) {
        for (const VertexSortItem& b : items) {
            EXPECT_EQ(compareSortItems(a, b, vertices.data()),
                      compareVertices(vertices[a.number], vertices[b.number]))
                << a.number << " with " << b.number;
        }
    }
}

TEST(VertexMergeSort, SortsATrueOrdering)
{
    std::vector<BuilderVertex> vertices;
    for (int i = 0; i < 100; ++i)
        vertices.push_back(at(static_cast<float>((i * 37) % 100)));
    const std::vector<uint32_t> numbers = everyNumber(100);
    const std::vector<VertexSortItem> sorted = sortVertexNumbers(numbers, vertices);
    for (uint32_t i = 1; i < 100; ++i)
        EXPECT_LT(vertices[sorted[i - 1].number].position[0],
                  vertices[sorted[i].number].position[0]);
}

}  // namespace
