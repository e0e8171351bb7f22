#include "files/Salsa20.h"

#include <cstddef>
#include <cstring>

// Salsa20 blocks depend on each other only through the counter, so the long
// part of a call computes `wide` consecutive blocks at once in a
// structure-of-arrays layout: x[w][l] is word w of block l. Every step of a
// quarter-round is then a plain loop over the lanes with the same body for
// each lane, which the compiler turns into one vector instruction per
// operation (SSE2 on x86-64) without any platform-specific code. The
// keystream then goes through a small byte buffer (the transposition back to
// block order) and is XORed eight bytes at a time. The last blocks of a call
// go one at a time (lanes = 1), so a short write computes only the blocks it
// uses.
//
// Invariant: lane l of a group uses the counter value the state holds plus l
// (with the carry from word 8 into word 9), and after a call the state's
// counter has advanced by exactly the number of blocks the call touched; the
// output is therefore the same as computing the blocks one after another.

namespace {

constexpr uint32_t blockBytes = 64;

template <std::size_t lanes>
using Words = uint32_t[16][lanes];

template <int bits>
inline uint32_t rotateLeft(uint32_t word)
{
    return (word << bits) | (word >> (32 - bits));
}

// target ^= (a + b) <<< bits, lane by lane.
template <int bits, std::size_t lanes>
inline void mix(uint32_t (&target)[lanes], const uint32_t (&a)[lanes], const uint32_t (&b)[lanes])
{
    for (std::size_t l = 0; l < lanes; ++l)
        target[l] ^= rotateLeft<bits>(a[l] + b[l]);
}

template <std::size_t lanes>
inline void quarterRound(Words<lanes>& x, int a, int b, int c, int d)
{
    mix<7>(x[b], x[a], x[d]);
    mix<9>(x[c], x[b], x[a]);
    mix<13>(x[d], x[c], x[b]);
    mix<18>(x[a], x[d], x[c]);
}

// A column round, then a row round.
template <std::size_t lanes>
inline void doubleRound(Words<lanes>& x)
{
    quarterRound(x, 0, 4, 8, 12);
    quarterRound(x, 5, 9, 13, 1);
    quarterRound(x, 10, 14, 2, 6);
    quarterRound(x, 15, 3, 7, 11);
    quarterRound(x, 0, 1, 2, 3);
    quarterRound(x, 5, 6, 7, 4);
    quarterRound(x, 10, 11, 8, 9);
    quarterRound(x, 15, 12, 13, 14);
}

// The input words of the next `lanes` blocks; advances the state's 64-bit
// counter (word 8 low, word 9 high) by lanes.
template <std::size_t lanes>
void loadInput(uint32_t* state, Words<lanes>& input)
{
    for (std::size_t w = 0; w < 16; ++w)
        for (std::size_t l = 0; l < lanes; ++l)
            input[w][l] = state[w];
    for (std::size_t l = 0; l < lanes; ++l) {
        input[8][l] = state[8];
        input[9][l] = state[9];
        if (++state[8] == 0)
            ++state[9];
    }
}

// The keystream words of the next `lanes` blocks (lane l is block l).
template <std::size_t lanes>
void keystreamBlocks(uint32_t* state, Words<lanes>& x)
{
    Words<lanes> input;
    loadInput(state, input);
    std::memcpy(x, input, sizeof input);
    for (int round = 0; round < 10; ++round)
        doubleRound(x);
    for (std::size_t w = 0; w < 16; ++w)
        for (std::size_t l = 0; l < lanes; ++l)
            x[w][l] += input[w][l];
}

// The stream's byte order is little-endian whatever the machine's; the
// compiler makes this one 32-bit store on little-endian targets.
void storeLittleEndian(uint32_t word, uint8_t* bytes)
{
    bytes[0] = static_cast<uint8_t>(word);
    bytes[1] = static_cast<uint8_t>(word >> 8);
    bytes[2] = static_cast<uint8_t>(word >> 16);
    bytes[3] = static_cast<uint8_t>(word >> 24);
}

// output = input ^ stream for count bytes, eight at a time where it can.
// XOR works byte by byte, so the machine's byte order does not matter here.
inline void xorBytes(const uint8_t* input, const uint8_t* stream, std::size_t count, uint8_t* output)
{
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t in, key;
        std::memcpy(&in, input + i, 8);
        std::memcpy(&key, stream + i, 8);
        in ^= key;
        std::memcpy(output + i, &in, 8);
    }
    for (; i < count; ++i)
        output[i] = input[i] ^ stream[i];
}

// XORs up to lanes * 64 bytes of input with the next `lanes` keystream
// blocks; the keystream past count is discarded.
template <std::size_t lanes>
void xorBlocks(uint32_t* state, const uint8_t* input, std::size_t count, uint8_t* output)
{
    Words<lanes> x;
    keystreamBlocks(state, x);
    uint8_t stream[lanes * blockBytes];
    for (std::size_t l = 0; l < lanes; ++l)
        for (std::size_t w = 0; w < 16; ++w)
            storeLittleEndian(x[w][l], stream + l * blockBytes + w * 4);
    xorBytes(input, stream, count, output);
}

} // namespace

void salsa20XorBytes(uint32_t* state, const uint8_t* input, uint32_t length, uint8_t* output)
{
    constexpr std::size_t wide = 4;
    constexpr uint32_t wideBytes = wide * blockBytes;
    for (; length >= wideBytes; length -= wideBytes, input += wideBytes, output += wideBytes)
        xorBlocks<wide>(state, input, wideBytes, output);
    while (length > 0) {
        const uint32_t bytes = length < blockBytes ? length : blockBytes;
        xorBlocks<1>(state, input, bytes, output);
        length -= bytes;
        input += bytes;
        output += bytes;
    }
}
