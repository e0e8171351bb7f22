#include "files/Salsa20Portable.h"

#include "files/Salsa20Counter.h"
#include "files/Salsa20Rounds.h"

#include <cstring>

namespace k7r {

// One block at a time on plain 32-bit words, which every compiler keeps in
// registers as they are, whatever its optimisation level: no vectoriser
// decides the speed of this path. The keystream block goes through a byte
// buffer in the stream's byte order and is XORed eight bytes at a time.

namespace {

constexpr std::size_t blockBytes = 64;

struct WordMix {
    template <int bits>
    static void apply(uint32_t& target, uint32_t a, uint32_t b)
    {
        const uint32_t sum = a + b;
        target ^= (sum << bits) | (sum >> (32 - bits));
    }
};

// The stream's byte order is little-endian whatever the machine's; the
// compiler makes this one 32-bit store on little-endian targets.
void storeLittleEndian(uint32_t word, uint8_t* bytes)
{
    bytes[0] = static_cast<uint8_t>(word);
    bytes[1] = static_cast<uint8_t>(word >> 8);
    bytes[2] = static_cast<uint8_t>(word >> 16);
    bytes[3] = static_cast<uint8_t>(word >> 24);
}

// The next keystream block, in stream byte order; advances the counter.
void keystreamBlock(uint32_t* state, uint8_t (&stream)[blockBytes])
{
    uint32_t x[16];
    std::memcpy(x, state, sizeof x);
    salsa20Rounds<WordMix>(x);
    for (std::size_t w = 0; w < 16; ++w)
        storeLittleEndian(x[w] + state[w], stream + 4 * w);
    setSalsa20Counter(state, salsa20Counter(state) + 1);
}

// output = input ^ stream for count bytes, eight at a time where it can.
// XOR works byte by byte, so the machine's byte order does not matter here.
void xorBytes(const uint8_t* input, const uint8_t* stream, std::size_t count, uint8_t* output)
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

} // namespace

std::size_t salsa20XorGroupsPortable(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output)
{
    std::size_t done = 0;
    for (; length - done >= blockBytes; done += blockBytes)
        salsa20XorBlock(state, input + done, blockBytes, output + done);
    return done;
}

void salsa20XorBlock(uint32_t* state, const uint8_t* input, std::size_t count, uint8_t* output)
{
    uint8_t stream[blockBytes];
    keystreamBlock(state, stream);
    xorBytes(input, stream, count, output);
}

} // namespace k7r
