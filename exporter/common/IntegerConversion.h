// Conversions of attribute values to 32-bit integers that never overflow.
#pragma once

namespace k7r {

// Reads a decimal integer as the C runtime's atoi does: leading blanks, an
// optional sign, then digits; 0 without digits. A value beyond the int range
// becomes INT_MIN or INT_MAX, as the Windows runtime gives it (the standard
// leaves overflow undefined).
int textToInt(const char* text);

// `value` truncated toward zero; a value beyond the int range becomes
// INT_MIN or INT_MAX. Returns false for a NaN, which has no integer value;
// `out` is then left unchanged.
bool truncateToInt(float value, int& out);

} // namespace k7r
