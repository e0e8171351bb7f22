#include "geometry/VertexCacheOptimizer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "geometry/Prefetch.h"
#include "geometry/TriangleScoreOrder.h"
#include "geometry/TriangleSelectionKey.h"
#include "geometry/VertexCacheScore.h"

namespace k7r {

namespace {

constexpr uint32_t none = 0xFFFFFFFFu;
// The state of an emitted triangle, in place of its cached-corner count.
constexpr uint8_t emitted = 0xFF;

// A triangle with at least two cached corners, with its corners at hand so
// that scoring it reads nothing but vertex scores.
struct HotTriangle {
    uint32_t vertices[3];
    uint32_t triangle;
};

// The input's triangles, read in place (a copy would cost more in fresh
// memory than it saves), with their corners as local vertex numbers.
class InputTriangles {
public:
    InputTriangles(const uint16_t* input, uint32_t firstVertex)
        : narrow_(input), firstVertex_(firstVertex)
    {
    }
    InputTriangles(const uint32_t* input, uint32_t firstVertex)
        : wide_(input), firstVertex_(firstVertex)
    {
    }

    void corners(uint32_t t, uint32_t* c) const
    {
        const size_t first = 3 * static_cast<size_t>(t);
        for (uint32_t k = 0; k < 3; ++k)
            c[k] = (wide_ ? wide_[first + k] : narrow_[first + k]) - firstVertex_;
    }

private:
    const uint16_t* narrow_ = nullptr;
    const uint32_t* wide_ = nullptr;
    uint32_t firstVertex_;
};

// Per vertex, the triangles that name it are listed at
// triangleLists_[first .. first + listed), one entry per corner (a triangle
// naming the vertex twice is listed twice). Emitted triangles are dropped
// from a list only when it is next walked, so the list may still hold some.
struct VertexState {
    uint32_t first;
    uint32_t listed;
    uint32_t remaining;  // unemitted corners naming the vertex
};

// The greedy ordering. Instead of scanning every triangle at every step, it
// keeps candidate groups whose best member is the full scan's choice:
// triangles with two or three cached corners ("hot"), kept in one dense
// array and rescored each step; triangles with one cached corner, found
// through the lists of the cached vertices and scored only when a bound
// says they could beat the best hot triangle, which they seldom can; and
// triangles without one ("cold"), whose score cannot change until a corner
// enters the cache. A triangle joins the hot array when its second corner
// enters the cache and leaves it when emitted or when it is left with one
// cached corner; when its last cached corner falls out it turns cold with
// its now fixed score. Cold triangles are ordered by selection key: those never hot
// in the order of their starting scores, and those that cooled later in a
// max-heap. The first order is sorted only when first needed, as often it
// never is: until then the best starting key stands for it, as no triangle
// that was never hot scores above it. Old entries of either are dropped only when they
// reach the front, and the cold side is looked at only when its front could
// beat the best hot triangle. Triangles that turn cold wait in a pending
// list, which goes into the heap only when its best could matter; most of
// them are hot again by then and are simply dropped.
class CacheOrdering {
public:
    CacheOrdering(uint32_t triangleCount, uint32_t vertexCount, InputTriangles input);

    // Writes the triangles to output in the order taken, as vertex numbers
    // of the whole set.
    template <typename Index>
    void run(uint32_t firstVertex, Index* output);

private:
    uint32_t countCorners(uint32_t vertexCount);
    void buildTriangleLists();
    void buildColdOrder();
    float triangleScore(const uint32_t* c) const
    {
        return (score_[c[0]] + score_[c[1]]) + score_[c[2]];
    }
    uint64_t bestHot();
    uint64_t bestWithOneCachedCorner(uint32_t v, uint64_t best);
    float partnerScores(const uint32_t* c, uint32_t v) const;
    void raisePartnerBounds(const uint32_t* c);
    void notePartnerBound(uint32_t v)
    {
        oneCornerBound_ = std::max(oneCornerBound_, score_[v] + partnerBound_[v]);
    }
    uint64_t bestOf(uint64_t hotKey);
    void flushPending();
    // Whether a cold entry still stands for its triangle: the triangle is
    // cold and scores what the entry says. An older entry that happens to
    // carry the current score equals the newer one and selects the same.
    bool isCurrent(uint64_t key) const
    {
        const uint32_t t = triangleOfKey(key);
        if (state_[t] != 0)
            return false;  // hot or emitted
        uint32_t c[3];
        input_.corners(t, c);
        return triangleScore(c) == scoreOfKey(key);
    }
    void addHot(uint32_t t);
    void removeHot(uint32_t t);
    void emit(uint32_t t, const uint32_t* c);
    // The cached vertices that still have live triangles, by slot, with
    // their slots and valence terms. Finished vertices still take up slots,
    // but as no live triangle names them again their scores are never read,
    // so the slots of the others are all that is tracked of them.
    struct LiveList {
        uint32_t vertex[vertexCacheSize];
        uint32_t slot[vertexCacheSize];
        float valence[vertexCacheSize];
        uint32_t count = 0;
    };
    void updateCache(const uint32_t* c);
    uint32_t placeCorners(const uint32_t* c, LiveList& to);
    uint32_t keepTail(const LiveList& from, uint32_t first, LiveList& to, uint32_t count);
    void noteEntered(const uint32_t* c, uint32_t hits);
    template <typename Visit>
    void visitLiveTriangles(uint32_t v, Visit visit);
    void warmTrianglesOf(uint32_t v);
    void coolTrianglesOf(uint32_t v);
    void makeCold(uint32_t t);

    // The large arrays without a starting value are not cleared: each of
    // their elements is written before it is read.
    uint32_t triangleCount_;
    InputTriangles input_;
    std::vector<VertexState> vertex_;
    // The score is kept current for every vertex that has live
    // triangles; a finished vertex's are never read again.
    std::unique_ptr<float[]> score_;
    // Per cached vertex: at least the sum of the scores of the two other
    // corners of each live triangle whose only cached corner it is. Those
    // corners are outside the cache, so their scores hold until one enters,
    // which gives the triangle a second cached corner. Negative for a vertex
    // outside the cache.
    std::vector<float> partnerBound_;
    // The largest score plus partner bound over the cached vertices: at
    // least the score of every triangle with one cached corner.
    float oneCornerBound_ = 0.0f;
    std::unique_ptr<uint32_t[]> triangleLists_;
    // Per triangle: how many of its corners are cached (counted per corner
    // like the lists), or emitted; and its place in hot_ while it has two
    // or more.
    std::vector<uint8_t> state_;
    std::unique_ptr<uint32_t[]> hotPosition_;
    std::vector<HotTriangle> hot_;
    // Cold triangles: those that were never hot, in the order of their
    // scores at the start, and the heap of selection keys for those that
    // have cooled since (or for all, when the scores take too many values
    // to be sorted). Until the order is built, the best key at the start
    // stands for it.
    uint64_t startBest_ = 0;
    bool coldOrderBuilt_ = false;
    TriangleScoreOrder initial_;
    std::vector<uint64_t> cold_;
    std::vector<uint64_t> pending_;
    uint64_t pendingBest_ = 0;
    // The current list and the one the next update fills.
    LiveList lists_[2];
    uint32_t current_ = 0;
    // Vertices that entered or left the cache in the current step and still
    // have live triangles.
    uint32_t entered_[3];
    uint32_t enteredCount_ = 0;
    uint32_t evicted_[vertexCacheSize];
    uint32_t evictedCount_ = 0;
    VertexScoreTable table_;
};

CacheOrdering::CacheOrdering(uint32_t triangleCount, uint32_t vertexCount, InputTriangles input)
    : triangleCount_(triangleCount),
      input_(input),
      score_(new float[vertexCount]),
      table_(countCorners(vertexCount))
{
    buildTriangleLists();
    state_.assign(triangleCount_, 0);
    partnerBound_.assign(vertexCount, -1.0f);
    hotPosition_.reset(new uint32_t[triangleCount_]);
}

// Counts the corners naming each vertex; returns the largest count.
uint32_t CacheOrdering::countCorners(uint32_t vertexCount)
{
    vertex_.assign(vertexCount, VertexState{0, 0, 0});
    uint32_t largest = 0;
    for (uint32_t t = 0; t < triangleCount_; ++t) {
        uint32_t c[3];
        input_.corners(t, c);
        for (uint32_t v : c)
            largest = std::max(largest, ++vertex_[v].remaining);
    }
    return largest;
}

// Gives every vertex its starting score and lists its triangles, and notes
// the best starting key; one pass over the input for both.
void CacheOrdering::buildTriangleLists()
{
    uint32_t next = 0;
    for (size_t v = 0; v < vertex_.size(); ++v) {
        VertexState& state = vertex_[v];
        state.first = next;
        next += state.remaining;
        score_[v] = table_.score(none, state.remaining);
    }
    triangleLists_.reset(new uint32_t[next]);
    for (uint32_t t = 0; t < triangleCount_; ++t) {
        uint32_t c[3];
        input_.corners(t, c);
        for (uint32_t v : c) {
            VertexState& state = vertex_[v];
            triangleLists_[state.first + state.listed++] = t;
        }
        startBest_ = std::max(startBest_, selectionKey(triangleScore(c), t));
    }
}

// Puts the cold triangles in the order of their scores when those take few
// values, into the heap otherwise. Those that cooled may already be in the
// heap; the copies carry equal keys and select the same.
void CacheOrdering::buildColdOrder()
{
    coldOrderBuilt_ = true;
    auto coldScore = [this](uint32_t t) {
        if (state_[t] != 0)
            return 0.0f;  // left out
        uint32_t c[3];
        input_.corners(t, c);
        return triangleScore(c);
    };
    if (initial_.build(triangleCount_, coldScore))
        return;
    for (uint32_t t = 0; t < triangleCount_; ++t) {
        if (state_[t] == 0)
            cold_.push_back(selectionKey(coldScore(t), t));
    }
    std::make_heap(cold_.begin(), cold_.end());
}

// The key of the best triangle with a cached corner, or 0. Those with one
// cached corner v are scored only when v's score plus its partner bound
// reaches the best score so far. That sum, added in another order, can
// fall short of a triangle's score by a few units in the last place, so it
// is raised by far more than that before the comparison.
uint64_t CacheOrdering::bestHot()
{
    const float* score = score_.get();
    uint64_t best = 0;
    for (const HotTriangle& h : hot_) {
        const float s = (score[h.vertices[0]] + score[h.vertices[1]]) + score[h.vertices[2]];
        best = std::max(best, selectionKey(s, h.triangle));
    }
    if (oneCornerBound_ * 1.000001f < scoreOfKey(best))
        return best;
    const LiveList& live = lists_[current_];
    for (uint32_t i = 0; i < live.count; ++i) {
        const uint32_t v = live.vertex[i];
        const float bound = (score[v] + partnerBound_[v]) * 1.000001f;
        if (bound >= scoreOfKey(best))
            best = bestWithOneCachedCorner(v, best);
    }
    return best;
}

// The better of best and the best triangle whose only cached corner is v.
uint64_t CacheOrdering::bestWithOneCachedCorner(uint32_t v, uint64_t best)
{
    visitLiveTriangles(v, [&](uint32_t t, uint8_t cachedCorners) {
        if (cachedCorners != 1)
            return;
        uint32_t c[3];
        input_.corners(t, c);
        best = std::max(best, selectionKey(triangleScore(c), t));
    });
    return best;
}

// The scores of the corners of c other than (one naming of) v, added.
float CacheOrdering::partnerScores(const uint32_t* c, uint32_t v) const
{
    if (c[0] == v)
        return score_[c[1]] + score_[c[2]];
    if (c[1] == v)
        return score_[c[0]] + score_[c[2]];
    return score_[c[0]] + score_[c[1]];
}

// The triangle of corners c has been left with one cached corner: that
// corner's partner bound covers it.
void CacheOrdering::raisePartnerBounds(const uint32_t* c)
{
    for (uint32_t k = 0; k < 3; ++k) {
        float& bound = partnerBound_[c[k]];
        if (bound >= 0.0f) {
            bound = std::max(bound, partnerScores(c, c[k]));
            notePartnerBound(c[k]);
        }
    }
}

// The key of the better of the best hot triangle and the best cold one. Old
// entries at the front of the cold order and the heap are dropped on the
// way.
uint64_t CacheOrdering::bestOf(uint64_t hotKey)
{
    if (pendingBest_ > hotKey)
        flushPending();
    for (;;) {
        const uint64_t initialTop =
            !coldOrderBuilt_ ? startBest_ : initial_.empty() ? 0 : initial_.top();
        const uint64_t heapTop = cold_.empty() ? 0 : cold_.front();
        const uint64_t top = std::max(initialTop, heapTop);
        if (top <= hotKey)
            return hotKey;  // not even the top's recorded score beats the hot choice
        if (isCurrent(top))
            return top;
        if (top == heapTop) {
            std::pop_heap(cold_.begin(), cold_.end());
            cold_.pop_back();
        } else if (coldOrderBuilt_) {
            initial_.pop();
        } else {
            buildColdOrder();
        }
    }
}

// Moves the pending entries that are still current into the heap. An entry
// that is not current never becomes current again, except as an equal copy
// of a newer entry, which selects the same triangle.
void CacheOrdering::flushPending()
{
    for (uint64_t key : pending_) {
        if (isCurrent(key)) {
            cold_.push_back(key);
            std::push_heap(cold_.begin(), cold_.end());
        }
    }
    pending_.clear();
    pendingBest_ = 0;
}

void CacheOrdering::addHot(uint32_t t)
{
    hotPosition_[t] = static_cast<uint32_t>(hot_.size());
    uint32_t c[3];
    input_.corners(t, c);
    hot_.push_back(HotTriangle{{c[0], c[1], c[2]}, t});
    // Its uncached corners may enter the cache soon.
    for (uint32_t k = 0; k < 3; ++k)
        prefetch(&vertex_[c[k]]);
}

void CacheOrdering::removeHot(uint32_t t)
{
    const uint32_t position = hotPosition_[t];
    const HotTriangle& last = hot_.back();
    hotPosition_[last.triangle] = position;
    hot_[position] = last;
    hot_.pop_back();
}

void CacheOrdering::emit(uint32_t t, const uint32_t* c)
{
    if (state_[t] >= 2)
        removeHot(t);
    state_[t] = emitted;
    for (uint32_t k = 0; k < 3; ++k) {
        VertexState& state = vertex_[c[k]];
        --state.remaining;
        // The list is walked when the corner enters the cache, after the
        // cache update.
        prefetch(&triangleLists_[state.first]);
    }
}

// Calls visit(t, cached corners of t) for every unemitted triangle in the
// vertex's list, and drops the emitted ones from the list on the way.
template <typename Visit>
void CacheOrdering::visitLiveTriangles(uint32_t v, Visit visit)
{
    VertexState& state = vertex_[v];
    uint32_t* list = &triangleLists_[state.first];
    uint32_t kept = 0;
    for (uint32_t k = 0; k < state.listed; ++k) {
        const uint32_t t = list[k];
        const uint8_t cachedCorners = state_[t];
        if (cachedCorners == emitted)
            continue;
        list[kept++] = t;
        visit(t, cachedCorners);
    }
    state.listed = kept;
}

// A vertex has entered the cache: each of its triangles counts one more
// cached corner, those that had one become hot, and those that had none
// set its partner bound.
void CacheOrdering::warmTrianglesOf(uint32_t v)
{
    float bound = 0.0f;
    visitLiveTriangles(v, [&](uint32_t t, uint8_t cachedCorners) {
        if (cachedCorners == 0) {
            uint32_t c[3];
            input_.corners(t, c);
            bound = std::max(bound, partnerScores(c, v));
        } else if (cachedCorners == 1) {
            addHot(t);
        }
        state_[t] = cachedCorners + 1;
    });
    partnerBound_[v] = bound;
    notePartnerBound(v);
}

// A vertex has left the cache: its triangles left with one cached corner
// leave the hot array, and those left with none become cold.
void CacheOrdering::coolTrianglesOf(uint32_t v)
{
    visitLiveTriangles(v, [this](uint32_t t, uint8_t cachedCorners) {
        state_[t] = cachedCorners - 1;
        if (cachedCorners == 2) {
            raisePartnerBounds(hot_[hotPosition_[t]].vertices);
            removeHot(t);
        } else if (cachedCorners == 1) {
            makeCold(t);
        }
    });
}

// The triangle turns cold with its now fixed score, by way of the pending
// list.
void CacheOrdering::makeCold(uint32_t t)
{
    uint32_t c[3];
    input_.corners(t, c);
    const uint64_t key = selectionKey(triangleScore(c), t);
    pendingBest_ = std::max(pendingBest_, key);
    pending_.push_back(key);
}

// The triangle's distinct corners move to the front of the cache in the
// order of first occurrence, and every other entry moves back by the number
// of those corners less the hits that stood before it; the list is in slot
// order, so those hits are the ones already passed, and the new slots keep
// rising along the list. What passes the last slot falls out and is
// rescored without a cache term; every cached vertex with live triangles is
// rescored for its new slot. Vertices that entered or left are noted.
void CacheOrdering::updateCache(const uint32_t* c)
{
    const uint32_t d0 = c[0];
    const uint32_t d1 = c[1];
    const uint32_t d2 = c[2];
    const uint32_t distinctCount = 1 + (d1 != d0) + (d2 != d0 && d2 != d1);

    float* score = score_.get();
    const float* partnerBound = partnerBound_.data();
    const LiveList& from = lists_[current_];
    LiveList& to = lists_[1 - current_];
    oneCornerBound_ = 0.0f;
    uint32_t count = placeCorners(c, to);
    // Kept in a local: the member could be one of the scores written.
    float oneCornerBound = oneCornerBound_;
    uint32_t hits = 0;  // bit k: corner k was cached
    uint32_t shift = distinctCount;
    const uint32_t fromCount = from.count;
    uint32_t i = 0;
    for (; i < fromCount; ++i) {
        const uint32_t v = from.vertex[i];
        // One test for the three corners: hits are rare and unpredictable.
        const uint32_t corners = (v == d0) | (v == d1) << 1 | (v == d2) << 2;
        if (corners != 0) {
            hits |= corners;
            if (--shift == 0) {  // later entries move back one place less
                // Every corner was a hit: the entries after the last one
                // keep their slots and scores, and none falls out.
                oneCornerBound_ = oneCornerBound;
                count = keepTail(from, i + 1, to, count);
                oneCornerBound = oneCornerBound_;
                i = fromCount;
                break;
            }
            continue;
        }
        const uint32_t newSlot = from.slot[i] + shift;
        if (newSlot >= vertexCacheSize)
            break;
        // A vertex that is no corner keeps its remaining count, so only
        // its cache term changes.
        const float valence = from.valence[i];
        const float newScore = table_.cacheTerm(newSlot) + valence;
        score[v] = newScore;
        oneCornerBound = std::max(oneCornerBound, newScore + partnerBound[v]);
        to.vertex[count] = v;
        to.slot[count] = newSlot;
        to.valence[count++] = valence;
    }
    oneCornerBound_ = oneCornerBound;
    to.count = count;
    current_ = 1 - current_;
    // The rest falls out of the cache, except hits, which were placed in
    // front.
    evictedCount_ = 0;
    for (; i < fromCount; ++i) {
        const uint32_t v = from.vertex[i];
        if (v == d0 || v == d1 || v == d2) {
            hits |= (v == d0) | (v == d1) << 1 | (v == d2) << 2;
            continue;
        }
        score[v] = from.valence[i];  // the score without a cache term
        partnerBound_[v] = -1.0f;
        evicted_[evictedCount_++] = v;
    }
    noteEntered(c, hits);
}

// Copies the list's entries from first on, unchanged, to the end of the
// other list of count entries; returns its new length.
uint32_t CacheOrdering::keepTail(const LiveList& from, uint32_t first, LiveList& to, uint32_t count)
{
    const uint32_t tail = from.count - first;
    for (uint32_t i = first; i < from.count; ++i)
        notePartnerBound(from.vertex[i]);
    std::copy_n(from.vertex + first, tail, to.vertex + count);
    std::copy_n(from.slot + first, tail, to.slot + count);
    std::copy_n(from.valence + first, tail, to.valence + count);
    return count + tail;
}

// Puts the triangle's distinct corners into slots 0 onward of the list,
// those with live triangles, and rescores them; returns the list's length.
uint32_t CacheOrdering::placeCorners(const uint32_t* c, LiveList& to)
{
    uint32_t count = 0;
    uint32_t slot = 0;
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t v = c[k];
        if ((k == 1 && v == c[0]) || (k == 2 && (v == c[0] || v == c[1])))
            continue;  // a corner named twice takes one slot
        const uint32_t remaining = vertex_[v].remaining;
        score_[v] = table_.score(slot, remaining);
        if (remaining > 0) {
            notePartnerBound(v);
            to.vertex[count] = v;
            to.slot[count] = slot;
            to.valence[count++] = table_.valenceTerm(remaining);
        }
        ++slot;
    }
    return count;
}

// The triangle's distinct corners that were not cached and still have live
// triangles have entered the cache.
void CacheOrdering::noteEntered(const uint32_t* c, uint32_t hits)
{
    enteredCount_ = 0;
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t v = c[k];
        if ((k == 1 && v == c[0]) || (k == 2 && (v == c[0] || v == c[1])))
            continue;
        if ((hits & (1u << k)) == 0 && vertex_[v].remaining > 0)
            entered_[enteredCount_++] = v;
    }
}

template <typename Index>
void CacheOrdering::run(uint32_t firstVertex, Index* output)
{
    for (uint32_t step = 0; step < triangleCount_; ++step) {
        const uint32_t t = triangleOfKey(bestOf(bestHot()));
        uint32_t c[3];
        if (state_[t] >= 2)
            std::copy_n(hot_[hotPosition_[t]].vertices, 3, c);
        else
            input_.corners(t, c);
        Index* out = output + 3 * static_cast<size_t>(step);
        for (uint32_t k = 0; k < 3; ++k)
            out[k] = static_cast<Index>(c[k] + firstVertex);
        emit(t, c);
        updateCache(c);
        // Entering first, so that a triangle with one corner entering and
        // one leaving stays hot.
        for (uint32_t k = 0; k < enteredCount_; ++k)
            warmTrianglesOf(entered_[k]);
        for (uint32_t k = 0; k < evictedCount_; ++k)
            coolTrianglesOf(evicted_[k]);
    }
}

template <typename Index>
void optimizeWithCache(uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount,
                       const Index* input, Index* output)
{
    CacheOrdering ordering(triangleCount, vertexCount, InputTriangles(input, firstVertex));
    ordering.run(firstVertex, output);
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

} // namespace k7r
