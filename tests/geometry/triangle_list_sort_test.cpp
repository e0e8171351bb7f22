// The triangle list sorted by counting comes out as a comparison sort orders
// it: by material, then corners 0, 1 and 2, all unsigned.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "geometry/TriangleListSort.h"

using namespace k7r;

namespace {

std::tuple<uint32_t, uint32_t, uint32_t, uint32_t> keyOf(const BuilderTriangle& t)
{
    // The cast turns material -1 into 4294967295, so negative materials sort after every
    // non-negative one. The tuple then orders by corners 0, 1 and 2.
    return {static_cast<uint32_t>(t.material), t.indices[0], t.indices[1], t.indices[2]};
}

// count random triangles over vertexCount vertices with materials drawn
// from `materials`; repeats make some triangles alike.
std::vector<BuilderTriangle> randomTriangles(size_t count, uint32_t vertexCount,
                                             const std::vector<int32_t>& materials, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<BuilderTriangle> triangles(count);
    for (BuilderTriangle& t : triangles) {
        for (uint32_t& index : t.indices)
            index = random() % vertexCount;
        // The material is drawn uniformly from the given list, so a one-element list gives a
        // single material.
        t.material = materials[random() % materials.size()];
    }
    // Every 97th triangle is copied into the next slot, so exact duplicates appear and must end up
    // next to each other.
    for (size_t i = 0; i + 1 < count; i += 97)
        triangles[i + 1] = triangles[i];
    return triangles;
}

TEST(TriangleListSort, OrdersAsTheComparisonSortDoes)
{
    std::vector<int32_t> many;
    // 70 materials from -100 to 107 in steps of 3, negatives included.
    for (int32_t m = 0; m < 70; ++m)
        many.push_back(m * 3 - 100);
    const struct {
        const char* name;
        std::vector<BuilderTriangle> triangles;
        uint32_t vertexCount;
    } cases[] = {
        {"one material", randomTriangles(20000, 3000, {5}, 1), 3000},
        {"materials with a negative one", randomTriangles(20000, 500, {2, -1, 0, 7}, 2), 500},
        {"more materials than counted", randomTriangles(20000, 3000, many, 3), 3000},
        {"a short list", randomTriangles(300, 50, {1, 0}, 4), 50},
        {"corners beyond the vertex count", randomTriangles(20000, 3000, {0, 1}, 5), 2000},
    };
    for (const auto& c : cases) {
        std::vector<BuilderTriangle> sorted = c.triangles;
        sortTriangleList(sorted, c.vertexCount);
        std::vector<BuilderTriangle> expected = c.triangles;
        // std::sort is not stable, but only keys are compared, so the order of equal triangles
        // makes no difference.
        std::sort(expected.begin(), expected.end(),
                  [](const BuilderTriangle& a, const BuilderTriangle& b) { return keyOf(a) < keyOf(b); });
        ASSERT_EQ(sorted.size(), expected.size()) << c.name;
        for (size_t i = 0; i < sorted.size(); ++i)
            ASSERT_EQ(keyOf(sorted[i]), keyOf(expected[i])) << c.name << ": triangle " << i;
    }
}

}  // namespace
