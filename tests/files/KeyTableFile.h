// Builds key-state tables for tests and loads them into the filter.
#pragma once

#include "ScratchDirectory.h"

#include "files/ProtectionKeyTable.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace k7r {

using KeyRow = std::array<uint32_t, 16>;

// A row in the standard Salsa20 layout with a random key and nonce.
inline KeyRow randomKeyRow(std::mt19937& random)
{
    KeyRow row{0x61707865, 0, 0, 0, 0, 0x3320646e, 0, 0, 0, 0, 0x79622d32, 0, 0, 0, 0, 0x6b206574};
    for (int w : {1, 2, 3, 4, 6, 7, 11, 12, 13, 14})
        row[static_cast<std::size_t>(w)] = static_cast<uint32_t>(random());
    return row;
}

inline std::string keyTableBytes(const std::vector<KeyRow>& rows)
{
    std::string bytes;
    for (const KeyRow& row : rows)
        for (uint32_t word : row)
            for (int shift = 0; shift < 32; shift += 8)
                bytes += static_cast<char>((word >> shift) & 0xFF);
    return bytes;
}

// Writes 256 rows (the given ones first, random ones after) into dir and
// loads them.
inline bool loadTestKeyTable(const ScratchDirectory& dir, std::vector<KeyRow> rows, std::mt19937& random)
{
    while (rows.size() < protectionKeyRows)
        rows.push_back(randomKeyRow(random));
    dir.write("test.keys", keyTableBytes(rows));
    std::string error;
    return loadProtectionKeyTableFile(dir.windows("test.keys").c_str(), error);
}

} // namespace k7r
