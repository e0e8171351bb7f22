#include "files/Salsa20Avx2.h"

#if K7R_SALSA20_AVX2

#include "files/Salsa20Counter.h"

#include <immintrin.h>

// Eight consecutive blocks side by side: vector x[w] holds word w of blocks
// 0 to 7, one block per 32-bit lane (blocks 0 to 3 in the low 128-bit half,
// 4 to 7 in the high half), so a quarter-round step is one instruction per
// operation for all eight blocks; a rotation is two shifts and an OR. After
// the rounds, each quartet of words is transposed within the halves (AVX2
// unpacks work per half), which leaves block l in the low half and block
// l + 4 in the high half; a cross-half permutation then joins two quartets
// into 32 consecutive bytes of one block, XORed into the data. No load or
// store needs aligned data.
//
// The short loops over words and blocks are unrolled in every build, -O2
// included: only then do the vectors stay in registers instead of going
// through arrays on the stack.
//
// Everything below is compiled for AVX2 while the rest of the program is
// not: this file is entered only after the processor was found to have
// AVX2. The headers come first, outside the AVX2 region, so that no inline
// function of theirs is emitted with AVX2 instructions for other callers.

#pragma GCC push_options
#pragma GCC target("avx2")

#include "files/Salsa20Rounds.h"

namespace k7r {

namespace {

constexpr std::size_t lanes = 8;
constexpr std::size_t groupBytes = lanes * 64;

struct Avx2Mix {
    template <int bits>
    static void apply(__m256i& target, __m256i a, __m256i b)
    {
        const __m256i sum = _mm256_add_epi32(a, b);
        const __m256i rotated = _mm256_or_si256(_mm256_slli_epi32(sum, bits), _mm256_srli_epi32(sum, 32 - bits));
        target = _mm256_xor_si256(target, rotated);
    }
};

// The input words of the eight blocks from counter on: words 8 and 9 (the
// counter) differ from lane to lane, the others are the state's. A lane's
// low counter word wrapped when it came out below the lane's index; AVX2
// compares signed only, so both sides are offset by 2^31 first.
inline void loadInput(const uint32_t* state, uint64_t counter, __m256i (&x)[16])
{
#pragma GCC unroll 16
    for (std::size_t w = 0; w < 16; ++w)
        x[w] = _mm256_set1_epi32(static_cast<int>(state[w]));
    const __m256i index = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i low = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(counter)), index);
    const __m256i bias = _mm256_set1_epi32(INT32_MIN);
    const __m256i wrapped = _mm256_cmpgt_epi32(_mm256_xor_si256(index, bias), _mm256_xor_si256(low, bias));
    x[8] = low;
    x[9] = _mm256_sub_epi32(_mm256_set1_epi32(static_cast<int>(counter >> 32)), wrapped);
}

// Transposes a quartet of words within each half: out[l] holds the quartet
// of block l in its low half and of block l + 4 in its high half.
inline void transposeQuartet(const __m256i* x, __m256i (&out)[4])
{
    const __m256i low01 = _mm256_unpacklo_epi32(x[0], x[1]);
    const __m256i low23 = _mm256_unpacklo_epi32(x[2], x[3]);
    const __m256i high01 = _mm256_unpackhi_epi32(x[0], x[1]);
    const __m256i high23 = _mm256_unpackhi_epi32(x[2], x[3]);
    out[0] = _mm256_unpacklo_epi64(low01, low23);
    out[1] = _mm256_unpackhi_epi64(low01, low23);
    out[2] = _mm256_unpacklo_epi64(high01, high23);
    out[3] = _mm256_unpackhi_epi64(high01, high23);
}

inline void xorStore(const uint8_t* input, __m256i stream, uint8_t* output)
{
    const __m256i data = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(output), _mm256_xor_si256(data, stream));
}

// Words 8h to 8h+7 of the eight blocks, in block order, XORed into the data.
inline void xorOctet(const __m256i* x, std::size_t h, const uint8_t* input, uint8_t* output)
{
    __m256i first[4], second[4];
    transposeQuartet(x, first);
    transposeQuartet(x + 4, second);
#pragma GCC unroll 4
    for (std::size_t l = 0; l < 4; ++l) {
        const std::size_t at = l * 64 + h * 32;
        xorStore(input + at, _mm256_permute2x128_si256(first[l], second[l], 0x20), output + at);
        xorStore(input + at + 256, _mm256_permute2x128_si256(first[l], second[l], 0x31), output + at + 256);
    }
}

// The group of eight blocks from counter on, XORed into the data. The input
// words are made again for the final addition rather than kept, which
// leaves the registers to the rounds.
void xorGroup(const uint32_t* state, uint64_t counter, const uint8_t* data, uint8_t* output)
{
    __m256i x[16], input[16];
    loadInput(state, counter, x);
    salsa20Rounds<Avx2Mix>(x);
    loadInput(state, counter, input);
#pragma GCC unroll 16
    for (std::size_t w = 0; w < 16; ++w)
        x[w] = _mm256_add_epi32(x[w], input[w]);
    xorOctet(x, 0, data, output);
    xorOctet(x + 8, 1, data, output);
}

std::size_t xorGroups(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output)
{
    uint64_t counter = salsa20Counter(state);
    std::size_t done = 0;
    for (; length - done >= groupBytes; done += groupBytes, counter += lanes)
        xorGroup(state, counter, input + done, output + done);
    setSalsa20Counter(state, counter);
    return done;
}

} // namespace

#pragma GCC pop_options

std::size_t salsa20XorGroupsAvx2(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output)
{
    const std::size_t done = xorGroups(state, input, length, output);
    return done + salsa20XorGroupsSse2(state, input + done, length - done, output + done);
}

} // namespace k7r

#endif
