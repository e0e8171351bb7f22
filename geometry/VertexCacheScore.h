// The scores by which vertex-cache optimisation ranks vertices, and so
// triangles.
#pragma once

#include <cstdint>
#include <vector>

namespace k7r {

// Vertex scoring of Forsyth's linear-speed vertex cache optimisation for a
// least-recently-used cache of 64 entries.
constexpr uint32_t vertexCacheSize = 64;
constexpr uint32_t noCachePosition = 0xFFFFFFFFu;

// The cache part of a score: 0 outside the cache, 0.75 in the three newest
// slots, then falling with the slot.
float vertexCacheTerm(uint32_t cachePosition);
// The valence part: 2 / sqrt(remaining), favouring nearly finished vertices.
float vertexValenceTerm(uint32_t remaining);
// -1 for a vertex without remaining triangles, else cache term + valence term.
float vertexCacheScore(uint32_t cachePosition, uint32_t remaining);

// The same scores from precomputed terms; every value equals the one
// vertexCacheScore gives, it only spares the powf calls.
class VertexScoreTable {
public:
    explicit VertexScoreTable(uint32_t largestRemaining);

    float score(uint32_t cachePosition, uint32_t remaining) const
    {
        if (remaining < smallRemaining && cachePosition < vertexCacheSize)
            return cached_[cachePosition][remaining];
        if (remaining == 0)
            return -1.0f;
        const float cache = cachePosition == noCachePosition ? 0.0f : cache_[cachePosition];
        return cache + valenceTerm(remaining);
    }

    // The parts of a score, for callers that keep a vertex's valence term
    // while its slot changes: score(p, r) is cacheTerm(p) + valenceTerm(r),
    // bit for bit, for every slot p below 64 and every r above 0.
    float cacheTerm(uint32_t cachePosition) const { return cache_[cachePosition]; }
    float valenceTerm(uint32_t remaining) const
    {
        return remaining < valence_.size() ? valence_[remaining] : vertexValenceTerm(remaining);
    }

private:
    // Whole scores of cached vertices with few remaining triangles, the
    // common case, in one lookup.
    static constexpr uint32_t smallRemaining = 16;
    float cached_[vertexCacheSize][smallRemaining];
    float cache_[vertexCacheSize];
    std::vector<float> valence_;
};

} // namespace k7r
