#include "geometry/TriangleListSort.h"

#include <algorithm>
#include <cstddef>

namespace k7r {

namespace {

// Below this length a comparison sort costs less than the counting arrays.
constexpr size_t countingFrom = 4096;
// Beyond this many materials the counting passes are not worth their cost.
constexpr size_t mostMaterials = 64;

uint32_t materialOf(const BuilderTriangle& t)
{
    return static_cast<uint32_t>(t.material);
}

struct TriangleOrder {
    bool operator()(const BuilderTriangle& a, const BuilderTriangle& b) const
    {
        if (materialOf(a) != materialOf(b))
            return materialOf(a) < materialOf(b);
        for (int k = 0; k < 3; ++k) {
            if (a.indices[k] != b.indices[k])
                return a.indices[k] < b.indices[k];
        }
        return false;
    }
};

// The distinct materials, ascending; empty when there are more than
// mostMaterials of them.
std::vector<uint32_t> distinctMaterials(const std::vector<BuilderTriangle>& triangles)
{
    std::vector<uint32_t> materials;
    uint32_t last = 0;
    for (const BuilderTriangle& t : triangles) {
        const uint32_t m = materialOf(t);
        if ((!materials.empty() && m == last) ||
            std::find(materials.begin(), materials.end(), m) != materials.end()) {
            last = m;
            continue;
        }
        if (materials.size() == mostMaterials)
            return {};
        materials.push_back(m);
        last = m;
    }
    std::sort(materials.begin(), materials.end());
    return materials;
}

// Moves `from` into `to` ordered by keyOf (below keyCount), keeping the
// order of equal keys.
template <typename KeyOf>
void countingSort(const std::vector<BuilderTriangle>& from, std::vector<BuilderTriangle>& to,
                  size_t keyCount, KeyOf keyOf)
{
    std::vector<uint32_t> start(keyCount + 1, 0);
    for (const BuilderTriangle& t : from)
        ++start[keyOf(t) + 1];
    for (size_t k = 0; k < keyCount; ++k)
        start[k + 1] += start[k];
    for (const BuilderTriangle& t : from)
        to[start[keyOf(t)]++] = t;
}

// Corners 1 and 2 order the triangles that agree in material and corner 0:
// short stretches, sorted by insertion.
void sortStretches(std::vector<BuilderTriangle>& triangles)
{
    const TriangleOrder before;
    for (size_t i = 1; i < triangles.size(); ++i) {
        if (!before(triangles[i], triangles[i - 1]))
            continue;
        const BuilderTriangle moving = triangles[i];
        size_t j = i;
        while (j > 0 && before(moving, triangles[j - 1])) {
            triangles[j] = triangles[j - 1];
            --j;
        }
        triangles[j] = moving;
    }
}

}  // namespace

void sortTriangleList(std::vector<BuilderTriangle>& triangles, uint32_t vertexCount)
{
    const bool cornersInRange =
        std::all_of(triangles.begin(), triangles.end(),
                    [vertexCount](const BuilderTriangle& t) { return t.indices[0] < vertexCount; });
    const std::vector<uint32_t> materials =
        triangles.size() >= countingFrom && cornersInRange ? distinctMaterials(triangles)
                                                           : std::vector<uint32_t>();
    if (materials.empty()) {
        std::sort(triangles.begin(), triangles.end(), TriangleOrder());
        return;
    }
    // By corner 0, then (stably) by material: ordered by both.
    std::vector<BuilderTriangle> byCorner(triangles.size());
    countingSort(triangles, byCorner, vertexCount,
                 [](const BuilderTriangle& t) { return t.indices[0]; });
    if (materials.size() == 1) {
        triangles.swap(byCorner);
    } else {
        countingSort(byCorner, triangles, materials.size(), [&materials](const BuilderTriangle& t) {
            return static_cast<size_t>(
                std::lower_bound(materials.begin(), materials.end(), materialOf(t)) -
                materials.begin());
        });
    }
    sortStretches(triangles);
}

} // namespace k7r
