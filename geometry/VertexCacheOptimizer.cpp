#include "geometry/VertexCacheOptimizer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "geometry/VertexCacheScore.h"

namespace {

constexpr uint32_t none = 0xFFFFFFFFu;

// A triangle none of whose corners is cached, with the score it keeps until
// one of them enters the cache. stamp tells a current entry from an old one.
struct ColdEntry {
    float score;
    uint32_t triangle;
    uint32_t stamp;
};

// Selection order: higher score first, then the earlier triangle.
bool precedes(float scoreA, uint32_t triangleA, float scoreB, uint32_t triangleB)
{
    return scoreA > scoreB || (scoreA == scoreB && triangleA < triangleB);
}

struct ColdEntryHeapOrder {
    bool operator()(const ColdEntry& a, const ColdEntry& b) const
    {
        return precedes(b.score, b.triangle, a.score, a.triangle);
    }
};

// The greedy ordering. Instead of scanning every triangle at every step, it
// keeps two candidate groups whose best member is the full scan's choice:
// triangles with a cached corner ("hot"), rescored each step through the
// per-vertex lists of unemitted corners, and triangles without one ("cold"),
// whose score cannot change until a corner enters the cache, held in a heap.
class CacheOrdering {
public:
    CacheOrdering(uint32_t triangleCount, uint32_t vertexCount, std::vector<uint32_t> corners);

    // emittedAt[t] = the step at which triangle t was taken.
    std::vector<uint32_t> run();

private:
    void buildAdjacency();
    float triangleScore(uint32_t t) const
    {
        const uint32_t* c = &corners_[3 * static_cast<size_t>(t)];
        return (score_[c[0]] + score_[c[1]]) + score_[c[2]];
    }
    bool isCold(uint32_t t) const;
    uint32_t selectTriangle();
    void emit(uint32_t t, uint32_t step);
    void removeLiveCorner(uint32_t corner);
    void updateCache(uint32_t t, uint32_t step);
    void pushCold(uint32_t t, uint32_t stamp);

    uint32_t triangleCount_;
    uint32_t vertexCount_;
    std::vector<uint32_t> corners_;  // local vertex numbers, 3 per triangle
    std::vector<uint32_t> remaining_;
    std::vector<uint32_t> cachePosition_;
    std::vector<float> score_;
    // Per vertex, its unemitted corners: liveCorners_[start_[v] .. + remaining_[v]).
    std::vector<uint32_t> start_;
    std::vector<uint32_t> liveCorners_;
    std::vector<uint32_t> slotOfCorner_;
    std::vector<uint32_t> emittedAt_;
    std::vector<uint32_t> coldStamp_;
    std::vector<ColdEntry> cold_;
    uint32_t cache_[vertexCacheSize + 3];
    uint32_t cacheSize_ = 0;
    VertexScoreTable table_;
};

uint32_t largestCount(const std::vector<uint32_t>& corners, uint32_t vertexCount,
                      std::vector<uint32_t>& remaining)
{
    remaining.assign(vertexCount, 0);
    for (uint32_t v : corners)
        ++remaining[v];
    uint32_t largest = 0;
    for (uint32_t r : remaining)
        largest = std::max(largest, r);
    return largest;
}

CacheOrdering::CacheOrdering(uint32_t triangleCount, uint32_t vertexCount,
                             std::vector<uint32_t> corners)
    : triangleCount_(triangleCount),
      vertexCount_(vertexCount),
      corners_(std::move(corners)),
      table_(largestCount(corners_, vertexCount, remaining_))
{
    cachePosition_.assign(vertexCount_, none);
    score_.resize(vertexCount_);
    for (uint32_t v = 0; v < vertexCount_; ++v)
        score_[v] = table_.score(none, remaining_[v]);
    buildAdjacency();
    emittedAt_.assign(triangleCount_, none);
    coldStamp_.assign(triangleCount_, 0);
    cold_.reserve(triangleCount_);
    for (uint32_t t = 0; t < triangleCount_; ++t)
        cold_.push_back(ColdEntry{triangleScore(t), t, 0});
    std::make_heap(cold_.begin(), cold_.end(), ColdEntryHeapOrder());
}

void CacheOrdering::buildAdjacency()
{
    start_.assign(static_cast<size_t>(vertexCount_) + 1, 0);
    for (uint32_t v = 0; v < vertexCount_; ++v)
        start_[v + 1] = start_[v] + remaining_[v];
    std::vector<uint32_t> fill(start_.begin(), start_.end() - 1);
    liveCorners_.resize(corners_.size());
    slotOfCorner_.resize(corners_.size());
    for (uint32_t corner = 0; corner < corners_.size(); ++corner) {
        const uint32_t slot = fill[corners_[corner]]++;
        liveCorners_[slot] = corner;
        slotOfCorner_[corner] = slot;
    }
}

bool CacheOrdering::isCold(uint32_t t) const
{
    const uint32_t* c = &corners_[3 * static_cast<size_t>(t)];
    return cachePosition_[c[0]] == none && cachePosition_[c[1]] == none &&
           cachePosition_[c[2]] == none;
}

uint32_t CacheOrdering::selectTriangle()
{
    uint32_t best = none;
    float bestScore = 0.0f;
    for (uint32_t i = 0; i < cacheSize_; ++i) {
        const uint32_t v = cache_[i];
        const uint32_t* live = &liveCorners_[start_[v]];
        for (uint32_t k = 0, n = remaining_[v]; k < n; ++k) {
            const uint32_t t = live[k] / 3;
            const float s = triangleScore(t);
            if (best == none || precedes(s, t, bestScore, best)) {
                best = t;
                bestScore = s;
            }
        }
    }
    while (!cold_.empty()) {
        const ColdEntry& top = cold_.front();
        if (emittedAt_[top.triangle] == none && coldStamp_[top.triangle] == top.stamp &&
            isCold(top.triangle)) {
            if (best == none || precedes(top.score, top.triangle, bestScore, best))
                best = top.triangle;
            break;
        }
        std::pop_heap(cold_.begin(), cold_.end(), ColdEntryHeapOrder());
        cold_.pop_back();
    }
    return best;
}

void CacheOrdering::removeLiveCorner(uint32_t corner)
{
    const uint32_t v = corners_[corner];
    const uint32_t last = start_[v] + --remaining_[v];
    const uint32_t slot = slotOfCorner_[corner];
    const uint32_t moved = liveCorners_[last];
    liveCorners_[slot] = moved;
    slotOfCorner_[moved] = slot;
    liveCorners_[last] = corner;
    slotOfCorner_[corner] = last;
}

void CacheOrdering::emit(uint32_t t, uint32_t step)
{
    emittedAt_[t] = step;
    for (uint32_t k = 0; k < 3; ++k)
        removeLiveCorner(3 * t + k);
}

void CacheOrdering::pushCold(uint32_t t, uint32_t stamp)
{
    if (coldStamp_[t] == stamp)
        return;
    coldStamp_[t] = stamp;
    cold_.push_back(ColdEntry{triangleScore(t), t, stamp});
    std::push_heap(cold_.begin(), cold_.end(), ColdEntryHeapOrder());
}

// The triangle's distinct corners move to the front of the cache in the
// order of first occurrence; what no longer fits falls out and is rescored
// without a cache term, and its triangles that have lost their last cached
// corner join the cold heap.
void CacheOrdering::updateCache(uint32_t t, uint32_t step)
{
    const uint32_t* c = &corners_[3 * static_cast<size_t>(t)];
    uint32_t updated[vertexCacheSize + 3];
    uint32_t count = 0;
    for (uint32_t k = 0; k < 3; ++k) {
        if (std::find(updated, updated + count, c[k]) == updated + count)
            updated[count++] = c[k];
    }
    const uint32_t distinct = count;
    for (uint32_t i = 0; i < cacheSize_; ++i) {
        const uint32_t v = cache_[i];
        if (std::find(updated, updated + distinct, v) == updated + distinct)
            updated[count++] = v;
    }
    cacheSize_ = std::min(count, vertexCacheSize);
    for (uint32_t i = 0; i < cacheSize_; ++i) {
        const uint32_t v = updated[i];
        cache_[i] = v;
        cachePosition_[v] = i;
        score_[v] = table_.score(i, remaining_[v]);
    }
    for (uint32_t i = cacheSize_; i < count; ++i) {
        const uint32_t v = updated[i];
        cachePosition_[v] = none;
        score_[v] = table_.score(none, remaining_[v]);
    }
    for (uint32_t i = cacheSize_; i < count; ++i) {
        const uint32_t v = updated[i];
        const uint32_t* live = &liveCorners_[start_[v]];
        for (uint32_t k = 0, n = remaining_[v]; k < n; ++k) {
            const uint32_t triangle = live[k] / 3;
            if (isCold(triangle))
                pushCold(triangle, step + 1);
        }
    }
}

std::vector<uint32_t> CacheOrdering::run()
{
    for (uint32_t step = 0; step < triangleCount_; ++step) {
        const uint32_t t = selectTriangle();
        emit(t, step);
        updateCache(t, step);
    }
    return std::move(emittedAt_);
}

template <typename Index>
void optimizeWithCache(uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount,
                       const Index* input, Index* output)
{
    const size_t entries = 3 * static_cast<size_t>(triangleCount);
    std::vector<uint32_t> corners(entries);
    for (size_t i = 0; i < entries; ++i)
        corners[i] = static_cast<uint32_t>(input[i]) - firstVertex;
    CacheOrdering ordering(triangleCount, vertexCount, std::move(corners));
    const std::vector<uint32_t> emittedAt = ordering.run();
    for (uint32_t t = 0; t < triangleCount; ++t) {
        const size_t to = 3 * static_cast<size_t>(emittedAt[t]);
        const size_t from = 3 * static_cast<size_t>(t);
        output[to] = input[from];
        output[to + 1] = input[from + 1];
        output[to + 2] = input[from + 2];
    }
}

}  // namespace

void optimizeVertexCache(uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount,
                         const uint16_t* input, uint16_t* output)
{
    optimizeWithCache(triangleCount, firstVertex, vertexCount, input, output);
}

void optimizeVertexCache(uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount,
                         const uint32_t* input, uint32_t* output)
{
    optimizeWithCache(triangleCount, firstVertex, vertexCount, input, output);
}
