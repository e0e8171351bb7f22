/*
 * Builds the reference order by repeatedly emitting the unemitted triangle whose three corner
 * scores sum highest, then moving that triangle's vertices to the front of a most-recent-first
 * slot list and rescoring the vertices whose place changed. Cache position, uses left and score
 * per vertex are shared across all steps. The result lists each input triangle at the step that
 * emitted it.
 */
#pragma once

// The greedy vertex-cache ordering written step by step as a full scan over
// every triangle at every step, with the 67-slot cache list. It is quadratic
// in the triangle count and serves the tests as the oracle that the library's
// fast selection must match exactly.

#include <cstdint>
#include <vector>

#include "geometry/VertexCacheScore.h"

namespace k7r {

template <typename Index>
std::vector<Index> literalVertexCacheOrder(uint32_t triangleCount, uint32_t firstVertex,
                                           uint32_t vertexCount, const Index* input)
{
    // Marks both a vertex outside the cache and a triangle not yet emitted.
    const uint32_t none = 0xFFFFFFFFu;
    std::vector<uint32_t> cachePosition(vertexCount, none);
    std::vector<uint32_t> remaining(vertexCount, 0);
    std::vector<uint32_t> emittedAt(triangleCount, none);
    std::vector<float> score(vertexCount);
    // There are 64 cache slots plus 3 spare ones, so a triangle's new vertices can push up to
    // three entries past slot 63 without overrunning the array.
    uint32_t slots[67];
    for (uint32_t& slot : slots)
        slot = none;
    // Precondition: every index lies in [firstVertex, firstVertex + vertexCount); otherwise the
    // vectors are indexed out of range.
    auto local = [&](uint32_t entry) { return static_cast<uint32_t>(input[entry]) - firstVertex; };
    for (uint32_t i = 0; i < 3 * triangleCount; ++i)
        ++remaining[local(i)];
    for (uint32_t v = 0; v < vertexCount; ++v)
        score[v] = vertexCacheScore(none, remaining[v]);

    for (uint32_t step = 0; step < triangleCount; ++step) {
        uint32_t best = none;
        float bestScore = 0.0f;
        for (uint32_t t = 0; t < triangleCount; ++t) {
            if (emittedAt[t] != none)
                continue;
            // The grouping fixes the float rounding, and an exact match depends on it.
            const float s =
                (score[local(3 * t)] + score[local(3 * t + 1)]) + score[local(3 * t + 2)];
            // Strict > keeps the lowest-numbered triangle when scores tie.
            if (best == none || s > bestScore) {
                best = t;
                bestScore = s;
            }
        }
        emittedAt[best] = step;
        uint32_t corners[3];
        for (uint32_t k = 0; k < 3; ++k) {
            corners[k] = local(3 * best + k);
            --remaining[corners[k]];
        }
        // A vertex named at several corners is handled once, at its first.
        uint32_t distinct[3];
        uint32_t distinctCount = 0;
        for (uint32_t k = 0; k < 3; ++k) {
            bool seen = false;
            for (uint32_t j = 0; j < distinctCount; ++j)
                seen = seen || distinct[j] == corners[k];
            if (!seen)
                distinct[distinctCount++] = corners[k];
        }
        uint32_t p[3];
        for (uint32_t k = 0; k < distinctCount; ++k)
            p[k] = cachePosition[distinct[k]];
        // Positions are cleared here and rewritten below, so a vertex pushed out loses its
        // position.
        for (uint32_t i = 0; i < 64; ++i) {
            if (slots[i] != none)
                cachePosition[slots[i]] = none;
        }
        uint32_t misses = 0;
        for (uint32_t k = 0; k < distinctCount; ++k) {
            if (p[k] == none) {
                ++misses;
                continue;
            }
            // Removing a hit closes its gap, so a later corner stored further down moves up one
            // slot.
            for (uint32_t i = p[k]; i < 66; ++i)
                slots[i] = slots[i + 1];
            slots[66] = none;
            for (uint32_t j = k + 1; j < distinctCount; ++j) {
                if (p[j] != none && p[j] > p[k])
                    --p[j];
            }
        }
        // For example, three misses on a full cache move the entries at 61–63 to 64–66, which puts
        // them out of the cache.
        for (int i = 63; i >= 0; --i)
            slots[i + distinctCount] = slots[i];
        for (uint32_t k = 0; k < distinctCount; ++k)
            slots[k] = distinct[k];
        for (uint32_t i = 0; i < 64; ++i) {
            if (slots[i] != none)
                cachePosition[slots[i]] = i;
        }
        // The extra misses slots reach the vertices just pushed out of the first 64, and those are
        // rescored as outside the cache.
        for (uint32_t i = 0; i < 64 + misses; ++i) {
            if (slots[i] != none)
                score[slots[i]] = vertexCacheScore(cachePosition[slots[i]], remaining[slots[i]]);
        }
    }

    // Triangle t's three indices go to the place of the step that emitted it.
    std::vector<Index> output(3 * static_cast<size_t>(triangleCount));
    for (uint32_t t = 0; t < triangleCount; ++t) {
        for (uint32_t k = 0; k < 3; ++k)
            output[3 * static_cast<size_t>(emittedAt[t]) + k] = input[3 * t + k];
    }
    return output;
}

} // namespace k7r
