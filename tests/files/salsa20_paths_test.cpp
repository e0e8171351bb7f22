// The Salsa20 paths (portable, SSE2, AVX2) against published vectors and
// against each other, without any outside library, so that the Windows
// builds run them too. The same paths meet nettle in salsa20_test.cpp.
#include "Salsa20PathTest.h"

#include "files/Salsa20.h"
#include "files/Salsa20Counter.h"
#include "files/Salsa20Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using State = std::array<uint32_t, 16>;

constexpr uint32_t sigma0 = 0x61707865, sigma1 = 0x3320646e, sigma2 = 0x79622d32, sigma3 = 0x6b206574;

// Four bytes first, first + 1, ... as a little-endian word.
constexpr uint32_t byteRun(int first)
{
    return static_cast<uint32_t>(first) | static_cast<uint32_t>(first + 1) << 8 |
           static_cast<uint32_t>(first + 2) << 16 | static_cast<uint32_t>(first + 3) << 24;
}

struct PublishedBlock {
    const char* name;
    State state;
    std::vector<uint8_t> keystream;
};

std::vector<uint8_t> fromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

const std::vector<PublishedBlock>& publishedBlocks()
{
    static const std::vector<PublishedBlock> blocks = {
        // eSTREAM, Salsa20/20 with a 256-bit key, set 1 vector 0 (counter 0).
        {"eSTREAM set 1 vector 0",
         {sigma0, 0x00000080, 0, 0, 0, sigma1, 0, 0, 0, 0, sigma2, 0, 0, 0, 0, sigma3},
         fromHex("E3BE8FDD8BECA2E3EA8EF9475B29A6E7003951E1097A5C38D23B7A5FAD9F6844"
                 "B22C97559E2723C7CBBD3FE4FC8D9A0744652A83E72A9C461876AF4D7EF1A117")},
        // Bernstein's expansion example: k0 = 1..16, k1 = 201..216,
        // n = 101..116, whose counter words are not zero.
        {"Bernstein's expansion example",
         {sigma0, byteRun(1), byteRun(5), byteRun(9), byteRun(13), sigma1, byteRun(101), byteRun(105),
          byteRun(109), byteRun(113), sigma2, byteRun(201), byteRun(205), byteRun(209), byteRun(213), sigma3},
         {69,  37,  68,  39,  41,  15,  107, 193, 255, 139, 122, 6,   170, 233, 217, 98,
          89,  144, 182, 106, 21,  51,  200, 65,  239, 49,  222, 34,  215, 114, 40,  126,
          104, 197, 7,   225, 197, 153, 31,  2,   102, 78,  76,  176, 84,  245, 246, 184,
          177, 160, 133, 130, 6,   72,  149, 119, 192, 195, 132, 236, 234, 103, 246, 74}},
    };
    return blocks;
}

// XORs each call's length of data in turn, as the filter does, and returns
// everything written; state ends where the calls leave it.
std::vector<uint8_t> xorCalls(State& state, const std::vector<uint32_t>& lengths, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out(data.size());
    std::size_t offset = 0;
    for (uint32_t length : lengths) {
        salsa20XorBytes(state.data(), data.data() + offset, length, out.data() + offset);
        offset += length;
    }
    return out;
}

TEST(Salsa20Paths, TheWidestPathThatRunsIsInUse)
{
    EXPECT_TRUE(salsa20PathRuns(Salsa20Path::Portable));
#if defined(__x86_64__) || defined(_M_X64) || defined(__SSE2__)
    EXPECT_TRUE(salsa20PathRuns(Salsa20Path::Sse2)) << "every x86-64 processor, and every x86 build, has SSE2";
#endif
    EXPECT_EQ(activeSalsa20Path(), runnableSalsa20Paths().back());
    if (!salsa20PathRuns(Salsa20Path::Avx2)) {
        const Salsa20Path before = activeSalsa20Path();
        EXPECT_FALSE(useSalsa20Path(Salsa20Path::Avx2));
        EXPECT_EQ(activeSalsa20Path(), before);
    }
}

TEST_P(Salsa20EachPath, PublishedBlocksStartCallsOfEveryGroupSize)
{
    // The block with the state's own counter comes first whether the call is
    // one block, a group of four or of eight, or many groups with a tail.
    for (const PublishedBlock& block : publishedBlocks()) {
        for (uint32_t length : {64u, 256u, 512u, 4096u + 17u}) {
            State state = block.state;
            const std::vector<uint8_t> zeros(length, 0);
            const std::vector<uint8_t> out = xorCalls(state, {length}, zeros);
            EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 64), block.keystream)
                << block.name << ", length " << length;
            EXPECT_EQ(salsa20Counter(state.data()), salsa20Counter(block.state.data()) + (length + 63) / 64)
                << block.name << ", length " << length;
            EXPECT_EQ(std::vector<uint32_t>(state.begin(), state.begin() + 8),
                      std::vector<uint32_t>(block.state.begin(), block.state.begin() + 8));
        }
    }
}

TEST_P(Salsa20EachPath, CallsMatchThePortablePathAcrossCounterCarriesAndTails)
{
    // Calls of many blocks with odd tails, from counters whose low word wraps
    // at each position inside a group of four or eight blocks, and from one
    // whose whole 64-bit counter wraps.
    std::mt19937 random(29);
    State start;
    for (uint32_t& word : start)
        word = static_cast<uint32_t>(random());
    const uint64_t firstCounters[] = {0,           0xFFFFFFFF,  0xFFFFFFFE,          0xFFFFFFFD,
                                      0xFFFFFFFC,  0xFFFFFFF9,  0xFFFFFFF8,          0x5FFFFFFF5,
                                      0x7FFFFFFFF, 0xFFFFFFFFFFFFFFFB};
    const std::vector<uint32_t> lengths = {4096 + 17, 255, 256, 257, 511, 512, 513, 1, 0, 64 * 9 + 63,
                                           3 * 256 + 1, 64 * 12, 70000};
    std::vector<uint8_t> data(std::accumulate(lengths.begin(), lengths.end(), std::size_t{0}));
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(random());

    uint64_t blocks = 0;
    for (uint32_t length : lengths)
        blocks += (length + 63) / 64;

    for (uint64_t first : firstCounters) {
        setSalsa20Counter(start.data(), first);
        State state = start, reference = start;
        const std::vector<uint8_t> out = xorCalls(state, lengths, data);
        ASSERT_TRUE(useSalsa20Path(Salsa20Path::Portable));
        const std::vector<uint8_t> expected = xorCalls(reference, lengths, data);
        ASSERT_TRUE(useSalsa20Path(GetParam()));
        const auto differ = std::mismatch(out.begin(), out.end(), expected.begin()).first;
        EXPECT_TRUE(differ == out.end()) << "counter " << std::hex << first << ": first difference at byte "
                                         << std::dec << (differ - out.begin());
        EXPECT_EQ(state, reference) << "counter " << std::hex << first;
        EXPECT_EQ(salsa20Counter(state.data()), first + blocks) << "counter " << std::hex << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, Salsa20EachPath, ::testing::ValuesIn(runnableSalsa20Paths()), salsa20PathTestName);

} // namespace
