// Salsa20/20 in plain C++ for any processor, one block at a time: the path
// for processors without a vector path, and the step that every path uses
// for the last blocks of a call.
#pragma once

#include <cstddef>
#include <cstdint>

namespace k7r {

// Enciphers the whole blocks at the start of the length bytes, advances the
// state's counter past them and returns the bytes done.
std::size_t salsa20XorGroupsPortable(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output);

// XORs count bytes (1 to 64) of input with the next keystream block into
// output and advances the counter by one; the rest of the block is discarded.
void salsa20XorBlock(uint32_t* state, const uint8_t* input, std::size_t count, uint8_t* output);

} // namespace k7r
