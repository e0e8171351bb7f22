// The key by which vertex-cache optimisation picks its next triangle.
#pragma once

#include <cstdint>
#include <cstring>

namespace k7r {

// The order in which the cache ordering prefers triangles, as one number:
// the higher score first, then the earlier triangle. Live triangles score
// above 0 (each corner still has a triangle to come), and positive floats
// order like their bits, so comparing keys compares scores first. 0 stands
// for "no triangle".
inline uint64_t selectionKey(float score, uint32_t triangle)
{
    uint32_t bits;
    std::memcpy(&bits, &score, sizeof bits);
    return (static_cast<uint64_t>(bits) << 32) | (0xFFFFFFFFu - triangle);
}

inline uint32_t triangleOfKey(uint64_t key) { return 0xFFFFFFFFu - static_cast<uint32_t>(key); }

inline float scoreOfKey(uint64_t key)
{
    const uint32_t bits = static_cast<uint32_t>(key >> 32);
    float score;
    std::memcpy(&score, &bits, sizeof score);
    return score;
}

} // namespace k7r
