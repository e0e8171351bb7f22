// Published Salsa20/20 keystream blocks: each a whole input block and the
// first 64 keystream bytes it gives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct PublishedSalsa20Block {
    const char* name;
    std::array<uint32_t, 16> state;
    std::vector<uint8_t> keystream;
};

inline std::vector<uint8_t> fromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Four bytes first, first + 1, ... as a little-endian word.
constexpr uint32_t byteRun(int first)
{
    return static_cast<uint32_t>(first) | static_cast<uint32_t>(first + 1) << 8 |
           static_cast<uint32_t>(first + 2) << 16 | static_cast<uint32_t>(first + 3) << 24;
}

constexpr uint32_t sigma0 = 0x61707865, sigma1 = 0x3320646e, sigma2 = 0x79622d32, sigma3 = 0x6b206574;

// eSTREAM, Salsa20/20 with a 256-bit key, set 1 vector 0 (counter 0).
inline const PublishedSalsa20Block& estreamSet1Vector0()
{
    static const PublishedSalsa20Block block = {
        "eSTREAM set 1 vector 0",
        {sigma0, 0x00000080, 0, 0, 0, sigma1, 0, 0, 0, 0, sigma2, 0, 0, 0, 0, sigma3},
        fromHex("E3BE8FDD8BECA2E3EA8EF9475B29A6E7003951E1097A5C38D23B7A5FAD9F6844"
                "B22C97559E2723C7CBBD3FE4FC8D9A0744652A83E72A9C461876AF4D7EF1A117")};
    return block;
}

// Bernstein's expansion example: k0 = 1..16, k1 = 201..216, n = 101..116,
// whose counter words are not zero.
inline const PublishedSalsa20Block& bernsteinExpansionExample()
{
    static const PublishedSalsa20Block block = {
        "Bernstein's expansion example",
        {sigma0, byteRun(1), byteRun(5), byteRun(9), byteRun(13), sigma1, byteRun(101), byteRun(105),
         byteRun(109), byteRun(113), sigma2, byteRun(201), byteRun(205), byteRun(209), byteRun(213), sigma3},
        {69,  37,  68,  39,  41,  15,  107, 193, 255, 139, 122, 6,   170, 233, 217, 98,
         89,  144, 182, 106, 21,  51,  200, 65,  239, 49,  222, 34,  215, 114, 40,  126,
         104, 197, 7,   225, 197, 153, 31,  2,   102, 78,  76,  176, 84,  245, 246, 184,
         177, 160, 133, 130, 6,   72,  149, 119, 192, 195, 132, 236, 234, 103, 246, 74}};
    return block;
}
