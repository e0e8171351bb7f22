// The ways of computing Salsa20 keystream blocks in groups, and the choice of
// the one that salsa20XorBytes uses: the widest that this build has and this
// processor runs, chosen once, on first use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace k7r {

enum class Salsa20Path { Portable, Sse2, Avx2 };

constexpr Salsa20Path salsa20Paths[] = {Salsa20Path::Portable, Salsa20Path::Sse2, Salsa20Path::Avx2};

// "portable", "sse2" or "avx2".
const char* salsa20PathName(Salsa20Path path);

// Whether this build has the path and this processor can run it.
bool salsa20PathRuns(Salsa20Path path);

// The path in use.
Salsa20Path activeSalsa20Path();

// Makes path the one in use from now on, so that tests and benchmarks can
// compare the paths. Returns false, and changes nothing, when the path does
// not run here.
bool useSalsa20Path(Salsa20Path path);

// Enciphers the whole groups of blocks at the start of the length bytes that
// the path in use computes together (one block for the portable path, four
// or eight for the vector paths), advances the state's counter past them and
// returns the bytes done, a multiple of 64.
std::size_t salsa20XorGroups(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output);

} // namespace k7r
