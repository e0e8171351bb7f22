// The 64-bit block counter of a Salsa20 state: word 8 is its low half,
// word 9 its high half, so word 9 grows when word 8 wraps.
#pragma once

#include <cstdint>

namespace k7r {

inline uint64_t salsa20Counter(const uint32_t* state)
{
    return state[8] | static_cast<uint64_t>(state[9]) << 32;
}

inline void setSalsa20Counter(uint32_t* state, uint64_t counter)
{
    state[8] = static_cast<uint32_t>(counter);
    state[9] = static_cast<uint32_t>(counter >> 32);
}

} // namespace k7r
