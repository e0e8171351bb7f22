#include "geometry/VertexCacheOptimizer.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "geometry/VertexCacheScore.h"

namespace {

constexpr uint32_t none = 0xFFFFFFFFu;
// The cold stamp of an emitted triangle; no heap entry carries it.
constexpr uint32_t emitted = 0xFFFFFFFFu;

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

// One unemitted corner in its vertex's list, with its triangle's three
// vertices at hand so that scoring the triangle reads nothing else.
struct LiveCorner {
    uint32_t corner;  // 3 * triangle + corner number
    uint32_t vertices[3];
};

struct CacheEntry {
    float score;
    uint32_t slot;  // none outside the cache
};

struct VertexState {
    uint32_t remaining;  // unemitted corners naming the vertex
    uint32_t firstLive;  // its live corners: live_[firstLive .. + remaining)
};

// The greedy ordering. Instead of scanning every triangle at every step, it
// keeps two candidate groups whose best member is the full scan's choice:
// triangles with a cached corner ("hot"), rescored each step through the
// live-corner lists of the cached vertices, and triangles without one
// ("cold"), whose score cannot change until a corner enters the cache, kept
// in a max-heap. Old heap entries are dropped only when they reach the top,
// and the heap is looked at only when its top could beat the best hot
// triangle. Triangles that turn cold wait in a pending list, which goes into
// the heap only when its best score could matter; most of them are hot
// again by then and are simply dropped.
class CacheOrdering {
public:
    CacheOrdering(uint32_t triangleCount, uint32_t vertexCount, std::vector<uint32_t> corners);

    // The triangles in the order taken.
    std::vector<uint32_t> run();

private:
    void buildLiveCorners();
    float triangleScore(const uint32_t* c) const
    {
        return (cached_[c[0]].score + cached_[c[1]].score) + cached_[c[2]].score;
    }
    bool isCold(const uint32_t* c) const
    {
        return cached_[c[0]].slot == none && cached_[c[1]].slot == none &&
               cached_[c[2]].slot == none;
    }
    const uint32_t* cornersOf(uint32_t t) const { return &corners_[3 * static_cast<size_t>(t)]; }
    const LiveCorner* selectTriangle() const;
    uint32_t bestCold(uint32_t best, float bestScore);
    void flushPending();
    bool isCurrent(const ColdEntry& entry) const
    {
        return coldStamp_[entry.triangle] == entry.stamp && isCold(cornersOf(entry.triangle));
    }
    void emit(uint32_t t, const uint32_t* c);
    void removeLiveCorner(uint32_t corner, uint32_t v);
    void updateCache(const uint32_t* c, uint32_t step);
    void coolTrianglesOf(uint32_t v, uint32_t stamp);

    uint32_t triangleCount_;
    std::vector<uint32_t> corners_;  // local vertex numbers, 3 per triangle
    std::vector<VertexState> vertex_;
    // Score and cache slot are kept current for every vertex that has live
    // corners; a finished vertex's are never read again.
    std::vector<CacheEntry> cached_;
    std::vector<LiveCorner> live_;
    std::vector<uint32_t> order_;
    // Per triangle: the stamp of its current cold-heap entry, or emitted.
    std::vector<uint32_t> coldStamp_;
    std::vector<ColdEntry> cold_;
    std::vector<ColdEntry> pending_;
    float pendingBest_ = 0.0f;  // the highest score in pending_
    // The cached vertices that still have live corners, by slot, with their
    // slots. Finished vertices still take up slots, but as no live triangle
    // names them again their scores and cache flags are never read, so the
    // slots of the others are all that is tracked of them.
    struct LiveList {
        uint32_t vertex[vertexCacheSize];
        uint32_t slot[vertexCacheSize];
        uint32_t remaining[vertexCacheSize];
        uint32_t count = 0;
    };
    // The current list and the one the next update fills.
    LiveList lists_[2];
    uint32_t current_ = 0;
    VertexScoreTable table_;
};

uint32_t countCorners(const std::vector<uint32_t>& corners, uint32_t vertexCount,
                      std::vector<VertexState>& vertex)
{
    vertex.assign(vertexCount, VertexState{0, 0});
    for (uint32_t v : corners)
        ++vertex[v].remaining;
    uint32_t largest = 0;
    for (const VertexState& state : vertex)
        largest = std::max(largest, state.remaining);
    return largest;
}

CacheOrdering::CacheOrdering(uint32_t triangleCount, uint32_t vertexCount,
                             std::vector<uint32_t> corners)
    : triangleCount_(triangleCount),
      corners_(std::move(corners)),
      table_(countCorners(corners_, vertexCount, vertex_))
{
    cached_.resize(vertexCount);
    for (uint32_t v = 0; v < vertexCount; ++v)
        cached_[v] = CacheEntry{table_.score(none, vertex_[v].remaining), none};
    buildLiveCorners();
    order_.reserve(triangleCount_);
    coldStamp_.assign(triangleCount_, 0);
    cold_.reserve(triangleCount_);
    for (uint32_t t = 0; t < triangleCount_; ++t)
        cold_.push_back(ColdEntry{triangleScore(cornersOf(t)), t, 0});
    std::make_heap(cold_.begin(), cold_.end(), ColdEntryHeapOrder());
}

void CacheOrdering::buildLiveCorners()
{
    uint32_t next = 0;
    for (VertexState& state : vertex_) {
        state.firstLive = next;
        next += state.remaining;
    }
    std::vector<uint32_t> fill(vertex_.size());
    for (size_t v = 0; v < vertex_.size(); ++v)
        fill[v] = vertex_[v].firstLive;
    live_.resize(corners_.size());
    for (uint32_t corner = 0; corner < corners_.size(); ++corner) {
        const uint32_t* c = cornersOf(corner / 3);
        live_[fill[corners_[corner]]++] = LiveCorner{corner, {c[0], c[1], c[2]}};
    }
}

// A live corner of the best triangle with a cached corner, or null. The
// corner carries the triangle's vertices, which spares a look into the large
// corner array. A triangle with several
// cached corners is scored once from each; checking for that costs more.
const LiveCorner* CacheOrdering::selectTriangle() const
{
    // Plain pointers: the compiler need not reload them after every store.
    const VertexState* vertex = vertex_.data();
    const LiveCorner* live = live_.data();
    const CacheEntry* cached = cached_.data();
    // Every score is finite, so the first triangle always replaces these.
    const LiveCorner* bestCorner = nullptr;
    uint32_t best = none;
    float bestScore = -std::numeric_limits<float>::infinity();
    const LiveList& list = lists_[current_];
    for (uint32_t i = 0; i < list.count; ++i) {
        const VertexState& state = vertex[list.vertex[i]];
        const LiveCorner* corner = live + state.firstLive;
        const LiveCorner* end = corner + state.remaining;
        for (; corner != end; ++corner) {
            const uint32_t* c = corner->vertices;
            const float s = (cached[c[0]].score + cached[c[1]].score) + cached[c[2]].score;
            if (s < bestScore)
                continue;
            const uint32_t t = corner->corner / 3;
            if (s > bestScore || t < best) {
                bestCorner = corner;
                best = t;
                bestScore = s;
            }
        }
    }
    return bestCorner;
}

// The better of the best hot triangle and the best cold one. Old entries at
// the top of the heap are dropped on the way.
uint32_t CacheOrdering::bestCold(uint32_t best, float bestScore)
{
    if (!pending_.empty() && (best == none || pendingBest_ >= bestScore))
        flushPending();
    while (!cold_.empty()) {
        const ColdEntry& top = cold_.front();
        if (best != none && !precedes(top.score, top.triangle, bestScore, best))
            return best;  // not even the top's recorded score beats the hot choice
        if (isCurrent(top))
            return top.triangle;
        std::pop_heap(cold_.begin(), cold_.end(), ColdEntryHeapOrder());
        cold_.pop_back();
    }
    return best;
}

// Moves the pending entries that are still current into the heap. An entry
// that is not current never becomes current again: a triangle that turns
// cold once more gets a new entry with a new stamp.
void CacheOrdering::flushPending()
{
    for (const ColdEntry& entry : pending_) {
        if (isCurrent(entry)) {
            cold_.push_back(entry);
            std::push_heap(cold_.begin(), cold_.end(), ColdEntryHeapOrder());
        }
    }
    pending_.clear();
}

// Takes the corner out of its vertex's live list. The list is searched:
// it is short, and scoring walks it at every step anyway while the vertex
// is cached, so a position index per corner would not pay for itself.
void CacheOrdering::removeLiveCorner(uint32_t corner, uint32_t v)
{
    VertexState& state = vertex_[v];
    LiveCorner* first = &live_[state.firstLive];
    LiveCorner* last = first + --state.remaining;
    LiveCorner* found = first;
    while (found->corner != corner)
        ++found;
    std::swap(*found, *last);
}

void CacheOrdering::emit(uint32_t t, const uint32_t* c)
{
    order_.push_back(t);
    coldStamp_[t] = emitted;
    for (uint32_t k = 0; k < 3; ++k)
        removeLiveCorner(3 * t + k, c[k]);
}

// A vertex has left the cache: its triangles that no longer have a cached
// corner become cold with their now fixed score, by way of the pending list.
void CacheOrdering::coolTrianglesOf(uint32_t v, uint32_t stamp)
{
    const VertexState& state = vertex_[v];
    const LiveCorner* live = &live_[state.firstLive];
    for (uint32_t k = 0; k < state.remaining; ++k) {
        if (!isCold(live[k].vertices))
            continue;
        // Two corners leaving in one step may push a triangle twice; both
        // entries are alike and current, so that does no harm.
        const uint32_t t = live[k].corner / 3;
        coldStamp_[t] = stamp;
        const float score = triangleScore(live[k].vertices);
        if (pending_.empty() || score > pendingBest_)
            pendingBest_ = score;
        pending_.push_back(ColdEntry{score, t, stamp});
    }
}

// The triangle's distinct corners move to the front of the cache in the
// order of first occurrence, and every other entry moves back by the number
// of those corners less the hits that stood before it; the list is in slot
// order, so those hits are the ones already passed, and the new slots keep
// rising along the list. What passes the last slot falls out and is
// rescored without a cache term; every cached vertex with live corners is
// rescored for its new slot.
void CacheOrdering::updateCache(const uint32_t* c, uint32_t step)
{
    const uint32_t d0 = c[0];
    const uint32_t d1 = c[1];
    const uint32_t d2 = c[2];
    const uint32_t distinctCount = 1 + (d1 != d0) + (d2 != d0 && d2 != d1);

    const VertexState* vertex = vertex_.data();
    CacheEntry* cached = cached_.data();
    const LiveList& from = lists_[current_];
    LiveList& to = lists_[1 - current_];
    uint32_t count = 0;
    uint32_t slot = 0;
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t v = c[k];
        if ((k == 1 && v == d0) || (k == 2 && (v == d0 || v == d1)))
            continue;  // a corner named twice takes one slot
        const uint32_t remaining = vertex[v].remaining;
        cached[v] = CacheEntry{table_.score(slot, remaining), slot};
        to.vertex[count] = v;
        to.slot[count] = slot;
        to.remaining[count] = remaining;
        count += remaining > 0;
        ++slot;
    }
    uint32_t shift = distinctCount;
    uint32_t i = 0;
    for (; i < from.count; ++i) {
        const uint32_t v = from.vertex[i];
        if (v == d0 || v == d1 || v == d2) {
            --shift;  // a hit: later entries move back one place less
            continue;
        }
        const uint32_t newSlot = from.slot[i] + shift;
        if (newSlot >= vertexCacheSize)
            break;
        const uint32_t remaining = from.remaining[i];
        cached[v] = CacheEntry{table_.score(newSlot, remaining), newSlot};
        to.vertex[count] = v;
        to.slot[count] = newSlot;
        to.remaining[count++] = remaining;
    }
    to.count = count;
    current_ = 1 - current_;
    // The rest falls out of the cache, except hits, which were placed in
    // front above.
    uint32_t evicted[vertexCacheSize];
    uint32_t evictedCount = 0;
    for (; i < from.count; ++i) {
        const uint32_t v = from.vertex[i];
        if (v == d0 || v == d1 || v == d2)
            continue;
        cached[v] = CacheEntry{table_.score(none, from.remaining[i]), none};
        evicted[evictedCount++] = v;
    }
    for (i = 0; i < evictedCount; ++i)
        coolTrianglesOf(evicted[i], step + 1);
}

std::vector<uint32_t> CacheOrdering::run()
{
    for (uint32_t step = 0; step < triangleCount_; ++step) {
        const LiveCorner* hot = selectTriangle();
        const uint32_t hotTriangle = hot ? hot->corner / 3 : none;
        const uint32_t t = bestCold(hotTriangle, hot ? triangleScore(hot->vertices) : 0.0f);
        // Copied: emitting reorders the live lists that hot points into.
        uint32_t c[3];
        std::copy_n(t == hotTriangle ? hot->vertices : cornersOf(t), 3, c);
        emit(t, c);
        updateCache(c, step);
    }
    return std::move(order_);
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
    const std::vector<uint32_t> order = ordering.run();
    for (uint32_t step = 0; step < triangleCount; ++step) {
        const size_t to = 3 * static_cast<size_t>(step);
        const size_t from = 3 * static_cast<size_t>(order[step]);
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
