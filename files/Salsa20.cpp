#include "files/Salsa20.h"

#include <cstddef>

namespace {

constexpr std::size_t blockBytes = 64;
// Blocks computed side by side: the lane loops below compile to vector
// instructions, which is where the speed comes from.
constexpr std::size_t lanes = 4;

using Lanes = uint32_t[lanes];

uint32_t rotateLeft(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

void quarterRound(Lanes& a, Lanes& b, Lanes& c, Lanes& d)
{
    for (std::size_t l = 0; l < lanes; ++l)
        b[l] ^= rotateLeft(a[l] + d[l], 7);
    for (std::size_t l = 0; l < lanes; ++l)
        c[l] ^= rotateLeft(b[l] + a[l], 9);
    for (std::size_t l = 0; l < lanes; ++l)
        d[l] ^= rotateLeft(c[l] + b[l], 13);
    for (std::size_t l = 0; l < lanes; ++l)
        a[l] ^= rotateLeft(d[l] + c[l], 18);
}

void doubleRound(Lanes (&x)[16])
{
    quarterRound(x[0], x[4], x[8], x[12]);
    quarterRound(x[5], x[9], x[13], x[1]);
    quarterRound(x[10], x[14], x[2], x[6]);
    quarterRound(x[15], x[3], x[7], x[11]);
    quarterRound(x[0], x[1], x[2], x[3]);
    quarterRound(x[5], x[6], x[7], x[4]);
    quarterRound(x[10], x[11], x[8], x[9]);
    quarterRound(x[15], x[12], x[13], x[14]);
}

void advanceCounter(uint32_t* state)
{
    if (++state[8] == 0)
        ++state[9];
}

// Keystream of the next `lanes` blocks, block after block, little-endian.
void keystreamBlocks(uint32_t* state, uint8_t (&stream)[lanes * blockBytes])
{
    Lanes input[16];
    for (std::size_t l = 0; l < lanes; ++l) {
        for (std::size_t w = 0; w < 16; ++w)
            input[w][l] = state[w];
        advanceCounter(state);
    }
    Lanes x[16];
    for (std::size_t w = 0; w < 16; ++w)
        for (std::size_t l = 0; l < lanes; ++l)
            x[w][l] = input[w][l];
    for (int round = 0; round < 10; ++round)
        doubleRound(x);
    for (std::size_t l = 0; l < lanes; ++l) {
        for (std::size_t w = 0; w < 16; ++w) {
            const uint32_t word = x[w][l] + input[w][l];
            uint8_t* out = stream + l * blockBytes + w * 4;
            out[0] = static_cast<uint8_t>(word);
            out[1] = static_cast<uint8_t>(word >> 8);
            out[2] = static_cast<uint8_t>(word >> 16);
            out[3] = static_cast<uint8_t>(word >> 24);
        }
    }
}

} // namespace

void salsa20XorBytes(uint32_t* state, const uint8_t* input, uint32_t length, uint8_t* output)
{
    uint8_t stream[lanes * blockBytes];
    while (length > 0) {
        const uint32_t blocks = (length + blockBytes - 1) / blockBytes;
        // Computing more blocks than needed must not advance the counter.
        uint32_t saved[2] = {state[8], state[9]};
        keystreamBlocks(state, stream);
        const uint32_t used = blocks < lanes ? blocks : static_cast<uint32_t>(lanes);
        const uint32_t bytes = length < used * blockBytes ? length : static_cast<uint32_t>(used * blockBytes);
        for (uint32_t i = 0; i < bytes; ++i)
            output[i] = input[i] ^ stream[i];
        if (used < lanes) {
            state[8] = saved[0];
            state[9] = saved[1];
            for (uint32_t b = 0; b < used; ++b)
                advanceCounter(state);
        }
        input += bytes;
        output += bytes;
        length -= bytes;
    }
}
