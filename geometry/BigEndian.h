// Writing values in big-endian byte order, as the external shapes file
// stores them: 32-bit words, 16-bit indices and single-precision floats (the
// big-endian form of their 32-bit pattern).
#pragma once

#include <cstdint>
#include <cstring>

namespace k7r {

namespace bigEndian {

inline uint8_t* putU32(uint8_t* out, uint32_t value)
{
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
    return out + 4;
}

inline uint8_t* putU16(uint8_t* out, uint16_t value)
{
    out[0] = static_cast<uint8_t>(value >> 8);
    out[1] = static_cast<uint8_t>(value);
    return out + 2;
}

inline uint8_t* putFloat(uint8_t* out, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return putU32(out, bits);
}

// count floats, one after the other.
inline uint8_t* putFloats(uint8_t* out, const float* values, uint64_t count)
{
    for (uint64_t i = 0; i < count; ++i)
        out = putFloat(out, values[i]);
    return out;
}

} // namespace bigEndian

} // namespace k7r
