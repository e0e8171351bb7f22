// Reading hexadecimal numbers that users type into text attributes.
#pragma once

#include <cstdint>

namespace k7r {

// Parses `text` as leading blanks, an optional "0x" or "0X" and hexadecimal
// digits. The number is taken modulo 2^32 and stored in `value` as a signed
// 32-bit value (two's complement), so "ffffffff" gives -1 and a text of more
// than eight digits keeps its last eight. Returns false, leaving `value`
// unchanged, when the text holds no hexadecimal digit where one is due.
bool parseHexText(const char* text, std::int32_t& value);

} // namespace k7r
