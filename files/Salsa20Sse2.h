// Salsa20/20 with SSE2, four blocks at a time: every x86-64 processor has
// SSE2, and the 32-bit x86 builds compile with it. Present only in builds
// whose target has SSE2 (K7R_SALSA20_SSE2).
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#define K7R_SALSA20_SSE2 1

namespace k7r {

// Enciphers the whole groups of four blocks (256 bytes) at the start of the
// length bytes, advances the state's counter past them and returns the bytes
// done.
std::size_t salsa20XorGroupsSse2(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output);

} // namespace k7r

#endif
