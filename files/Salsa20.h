// The Salsa20/20 stream cipher on a 16-word input block (constants, key,
// nonce and the 64-bit block counter in words 8 and 9).
#pragma once

#include <cstdint>

namespace k7r {

// XORs length bytes of input with the keystream into output (different
// buffers). Every call starts at the next unused 64-byte keystream block; of
// a last partial block the rest of the keystream is discarded. The counter
// in state advances by one per block used.
void salsa20XorBytes(uint32_t* state, const uint8_t* input, uint32_t length, uint8_t* output);

} // namespace k7r
