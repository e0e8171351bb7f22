#include "geometry/VertexCacheScore.h"

#include <algorithm>
#include <cmath>

namespace k7r {

namespace {

// Beyond this many remaining corners a score is computed on demand.
constexpr uint32_t largestTabledRemaining = 4096;

}  // namespace

float vertexCacheTerm(uint32_t cachePosition)
{
    if (cachePosition == noCachePosition)
        return 0.0f;
    if (cachePosition < 3)
        return 0.75f;
    const float k = 1.0f / 61.0f;
    return std::pow(1.0f - static_cast<float>(cachePosition - 3) * k, 1.5f);
}

float vertexValenceTerm(uint32_t remaining)
{
    return std::pow(static_cast<float>(remaining), -0.5f) * 2.0f;
}

float vertexCacheScore(uint32_t cachePosition, uint32_t remaining)
{
    if (remaining == 0)
        return -1.0f;
    return vertexCacheTerm(cachePosition) + vertexValenceTerm(remaining);
}

VertexScoreTable::VertexScoreTable(uint32_t largestRemaining)
    : valence_(std::min(largestRemaining, largestTabledRemaining) + 1)
{
    for (uint32_t p = 0; p < vertexCacheSize; ++p)
        cache_[p] = vertexCacheTerm(p);
    for (uint32_t r = 1; r < valence_.size(); ++r)
        valence_[r] = vertexValenceTerm(r);
    for (uint32_t p = 0; p < vertexCacheSize; ++p) {
        for (uint32_t r = 0; r < smallRemaining; ++r)
            cached_[p][r] = vertexCacheScore(p, r);
    }
}

} // namespace k7r
