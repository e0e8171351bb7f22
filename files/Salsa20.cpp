#include "files/Salsa20.h"

#include <cstddef>

namespace {

constexpr uint32_t blockBytes = 64;

// N blocks computed side by side, one 32-bit lane each. With N = 4 the lane
// loops become single vector instructions, which is where the speed of
// long writes comes from; N = 1 serves the last blocks of a call, so a short
// write computes only the blocks it uses.
template <std::size_t N>
struct Lanes {
    uint32_t v[N];
};

template <std::size_t N>
inline Lanes<N> operator+(const Lanes<N>& a, const Lanes<N>& b)
{
    Lanes<N> r;
    for (std::size_t l = 0; l < N; ++l)
        r.v[l] = a.v[l] + b.v[l];
    return r;
}

template <std::size_t N>
inline Lanes<N> operator^(const Lanes<N>& a, const Lanes<N>& b)
{
    Lanes<N> r;
    for (std::size_t l = 0; l < N; ++l)
        r.v[l] = a.v[l] ^ b.v[l];
    return r;
}

template <int bits, std::size_t N>
inline Lanes<N> rotateLeft(const Lanes<N>& a)
{
    Lanes<N> r;
    for (std::size_t l = 0; l < N; ++l)
        r.v[l] = (a.v[l] << bits) | (a.v[l] >> (32 - bits));
    return r;
}

// Works on copies so that each step's result stays in a register instead of
// going through memory that the four references might share.
template <std::size_t N>
inline void quarterRound(Lanes<N>& a, Lanes<N>& b, Lanes<N>& c, Lanes<N>& d)
{
    Lanes<N> ta = a, tb = b, tc = c, td = d;
    tb = tb ^ rotateLeft<7>(ta + td);
    tc = tc ^ rotateLeft<9>(tb + ta);
    td = td ^ rotateLeft<13>(tc + tb);
    ta = ta ^ rotateLeft<18>(td + tc);
    a = ta;
    b = tb;
    c = tc;
    d = td;
}

// The quarter-rounds of a double round: a column round, then a row round.
// One call site keeps the quarter-round inlined.
constexpr int doubleRoundOrder[8][4] = {
    {0, 4, 8, 12}, {5, 9, 13, 1}, {10, 14, 2, 6}, {15, 3, 7, 11},
    {0, 1, 2, 3},  {5, 6, 7, 4},  {10, 11, 8, 9}, {15, 12, 13, 14},
};

void advanceCounter(uint32_t* state)
{
    if (++state[8] == 0)
        ++state[9];
}

uint32_t loadLittleEndian(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
         | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void storeLittleEndian(uint32_t word, uint8_t* bytes)
{
    bytes[0] = static_cast<uint8_t>(word);
    bytes[1] = static_cast<uint8_t>(word >> 8);
    bytes[2] = static_cast<uint8_t>(word >> 16);
    bytes[3] = static_cast<uint8_t>(word >> 24);
}

// The keystream words of the next N blocks (lane l is block l); advances
// the counter by N.
template <std::size_t N>
void keystreamBlocks(uint32_t* state, Lanes<N> (&x)[16])
{
    Lanes<N> input[16];
    for (std::size_t l = 0; l < N; ++l) {
        for (std::size_t w = 0; w < 16; ++w)
            input[w].v[l] = state[w];
        advanceCounter(state);
    }
    for (std::size_t w = 0; w < 16; ++w)
        x[w] = input[w];
    for (int round = 0; round < 10; ++round) {
        for (const auto& q : doubleRoundOrder)
            quarterRound(x[q[0]], x[q[1]], x[q[2]], x[q[3]]);
    }
    for (std::size_t w = 0; w < 16; ++w)
        x[w] = x[w] + input[w];
}

// XORs N whole blocks of input with the keystream.
template <std::size_t N>
void xorWholeBlocks(uint32_t* state, const uint8_t* input, uint8_t* output)
{
    Lanes<N> x[16];
    keystreamBlocks(state, x);
    for (std::size_t l = 0; l < N; ++l) {
        for (std::size_t w = 0; w < 16; ++w) {
            const std::size_t at = l * blockBytes + w * 4;
            storeLittleEndian(loadLittleEndian(input + at) ^ x[w].v[l], output + at);
        }
    }
}

// XORs the first bytes (less than a block) of input with one keystream
// block; the rest of that block is discarded.
void xorPartialBlock(uint32_t* state, const uint8_t* input, uint32_t bytes, uint8_t* output)
{
    Lanes<1> x[16];
    keystreamBlocks(state, x);
    uint8_t stream[blockBytes];
    for (std::size_t w = 0; w < 16; ++w)
        storeLittleEndian(x[w].v[0], stream + w * 4);
    for (uint32_t i = 0; i < bytes; ++i)
        output[i] = input[i] ^ stream[i];
}

} // namespace

void salsa20XorBytes(uint32_t* state, const uint8_t* input, uint32_t length, uint8_t* output)
{
    constexpr std::size_t wide = 4;
    constexpr uint32_t wideBytes = wide * blockBytes;
    for (; length >= wideBytes; length -= wideBytes, input += wideBytes, output += wideBytes)
        xorWholeBlocks<wide>(state, input, output);
    for (; length >= blockBytes; length -= blockBytes, input += blockBytes, output += blockBytes)
        xorWholeBlocks<1>(state, input, output);
    if (length > 0)
        xorPartialBlock(state, input, length, output);
}
