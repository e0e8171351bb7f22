// The fast reciprocal square root with which tangents are normalised.
#pragma once

#include <cstdint>

namespace k7r {

// Seed mantissas for fastReciprocalSqrt: entry i serves inputs whose biased
// exponent has low bit (i >> 8) and whose eight highest mantissa bits are
// (i & 0xFF). Filled once when the library is loaded, read-only afterwards.
extern uint32_t reciprocalSqrtTable[512];

// Fills reciprocalSqrtTable; runs by static initialisation at load.
void initReciprocalSqrtTable();

// About 1/sqrt(s) for s > 1e-6: a table seed refined by two Newton steps.
float fastReciprocalSqrt(float s);

} // namespace k7r
