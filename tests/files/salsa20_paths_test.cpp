// The Salsa20 paths (portable, SSE2, AVX2) against published vectors and
// against each other, without any outside library, so that the Windows
// builds run them too. The same paths meet nettle in salsa20_test.cpp.
#include "Salsa20PathTest.h"
#include "Salsa20Vectors.h"

#include "files/Salsa20.h"
#include "files/Salsa20Counter.h"
#include "files/Salsa20Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

using namespace k7r;

namespace {

using State = std::array<uint32_t, 16>;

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
    EXPECT_TRUE(salsa20PathRuns(Salsa20Path::Sse2)) << "a build for a target with SSE2 has the SSE2 path";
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
    for (const PublishedSalsa20Block* published : {&estreamSet1Vector0(), &bernsteinExpansionExample()}) {
        const PublishedSalsa20Block& block = *published;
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
