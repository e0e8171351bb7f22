#include "files/Salsa20Sse2.h"

#if K7R_SALSA20_SSE2

#include "files/Salsa20Counter.h"
#include "files/Salsa20Rounds.h"

#include <emmintrin.h>

namespace k7r {

// Four consecutive blocks side by side: vector x[w] holds word w of blocks
// 0 to 3, one block per 32-bit lane, so a quarter-round step is one vector
// instruction per operation for all four blocks. SSE2 has no rotation, so a
// rotation is two shifts and an OR. After the rounds each quartet of words
// is transposed back to block order (a 4x4 transposition with unpacks) and
// XORed into the data 16 bytes at a time; no load or store needs aligned
// data.
//
// The short loops over words and blocks are unrolled in every build, -O2
// included: only then do the vectors stay in registers instead of going
// through arrays on the stack.

namespace {

constexpr std::size_t lanes = 4;
constexpr std::size_t groupBytes = lanes * 64;

struct Sse2Mix {
    template <int bits>
    static void apply(__m128i& target, __m128i a, __m128i b)
    {
        const __m128i sum = _mm_add_epi32(a, b);
        target = _mm_xor_si128(target, _mm_or_si128(_mm_slli_epi32(sum, bits), _mm_srli_epi32(sum, 32 - bits)));
    }
};

// The input words of the four blocks from counter on: words 8 and 9 (the
// counter) differ from lane to lane, the others are the state's. A lane's
// low counter word wrapped when it came out below the lane's index; SSE2
// compares signed only, so both sides are offset by 2^31 first.
inline void loadInput(const uint32_t* state, uint64_t counter, __m128i (&x)[16])
{
#pragma GCC unroll 16
    for (std::size_t w = 0; w < 16; ++w)
        x[w] = _mm_set1_epi32(static_cast<int>(state[w]));
    const __m128i index = _mm_setr_epi32(0, 1, 2, 3);
    const __m128i low = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(counter)), index);
    const __m128i bias = _mm_set1_epi32(INT32_MIN);
    const __m128i wrapped = _mm_cmpgt_epi32(_mm_xor_si128(index, bias), _mm_xor_si128(low, bias));
    x[8] = low;
    x[9] = _mm_sub_epi32(_mm_set1_epi32(static_cast<int>(counter >> 32)), wrapped);
}

inline void xorStore(const uint8_t* input, __m128i stream, uint8_t* output)
{
    const __m128i data = _mm_loadu_si128(reinterpret_cast<const __m128i*>(input));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(output), _mm_xor_si128(data, stream));
}

// Words 4q to 4q+3 of the four blocks, in block order, XORed into the data.
inline void xorQuartet(const __m128i* x, std::size_t q, const uint8_t* input, uint8_t* output)
{
    const __m128i low01 = _mm_unpacklo_epi32(x[0], x[1]);
    const __m128i low23 = _mm_unpacklo_epi32(x[2], x[3]);
    const __m128i high01 = _mm_unpackhi_epi32(x[0], x[1]);
    const __m128i high23 = _mm_unpackhi_epi32(x[2], x[3]);
    const std::size_t at = q * 16;
    xorStore(input + at, _mm_unpacklo_epi64(low01, low23), output + at);
    xorStore(input + 64 + at, _mm_unpackhi_epi64(low01, low23), output + 64 + at);
    xorStore(input + 128 + at, _mm_unpacklo_epi64(high01, high23), output + 128 + at);
    xorStore(input + 192 + at, _mm_unpackhi_epi64(high01, high23), output + 192 + at);
}

// The group of four blocks from counter on, XORed into the data. The input
// words are made again for the final addition rather than kept, which
// leaves the registers to the rounds.
void xorGroup(const uint32_t* state, uint64_t counter, const uint8_t* data, uint8_t* output)
{
    __m128i x[16], input[16];
    loadInput(state, counter, x);
    salsa20Rounds<Sse2Mix>(x);
    loadInput(state, counter, input);
#pragma GCC unroll 16
    for (std::size_t w = 0; w < 16; ++w)
        x[w] = _mm_add_epi32(x[w], input[w]);
#pragma GCC unroll 4
    for (std::size_t q = 0; q < 4; ++q)
        xorQuartet(x + 4 * q, q, data, output);
}

} // namespace

std::size_t salsa20XorGroupsSse2(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output)
{
    uint64_t counter = salsa20Counter(state);
    std::size_t done = 0;
    for (; length - done >= groupBytes; done += groupBytes, counter += lanes)
        xorGroup(state, counter, input + done, output + done);
    setSalsa20Counter(state, counter);
    return done;
}

} // namespace k7r

#endif
