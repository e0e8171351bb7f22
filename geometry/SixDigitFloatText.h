#pragma once

#include <cstddef>

namespace k7r {

// The text of a finite float as printf's "%.6g" writes the double of the same
// value (which is how a text stream in its default state prints a float):
// six significant digits, rounded to nearest with ties to even, in fixed
// notation for decimal exponents -4 to 5 and in exponent notation otherwise,
// trailing zeros of the fraction dropped.
//
// std::to_chars gives the same text but takes about 100 ns per number, which
// dominates the text of a large mesh. Floats from 1e-12 to 1e15 in magnitude
// (and zero) are done here in 64-bit integer arithmetic, exactly; the rest
// goes to std::to_chars.

// The most characters the text of a finite float takes ("-1.17549e-38").
constexpr std::size_t sixDigitFloatRoom = 16;

// Writes the text at `out`, which has room for sixDigitFloatRoom
// characters; returns the end of the text.
char* writeSixDigitFloat(float value, char* out);

} // namespace k7r
