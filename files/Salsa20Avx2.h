// Salsa20/20 with AVX2, eight blocks at a time, for the processors that have
// it (the choice is made at run time). Present in x86 builds with GCC's
// target attributes (K7R_SALSA20_AVX2).
#pragma once

#include "files/Salsa20Sse2.h"

#include <cstddef>
#include <cstdint>

#if K7R_SALSA20_SSE2 && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define K7R_SALSA20_AVX2 1

namespace k7r {

// Enciphers the whole groups of eight blocks at the start of the length
// bytes, then a group of four when at least four blocks are left (with
// SSE2); advances the state's counter past them and returns the bytes done,
// a multiple of 256. Only for processors that have AVX2.
std::size_t salsa20XorGroupsAvx2(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output);

} // namespace k7r

#endif
