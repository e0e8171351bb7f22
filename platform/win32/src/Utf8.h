// UTF-8 and UTF-16 conversions shared by the stand-in's calls.
#pragma once

#include <cstddef>
#include <string>

namespace k7r_win32 {

// Decodes the code point at s (n bytes available). An invalid sequence gives
// -1 and consumes its maximal valid prefix (at least one byte), so that each
// bad sequence becomes exactly one replacement character.
long decodeUtf8(const unsigned char* s, std::size_t n, std::size_t& consumed);

void appendUtf8(std::string& out, char32_t codePoint);

// The UTF-16 units of a code point, one or a surrogate pair, into units;
// returns how many. Allocates nothing.
std::size_t encodeUtf16(char32_t codePoint, char16_t (&units)[2]);

// Lenient conversions: invalid input becomes U+FFFD.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const char16_t* text, std::size_t length);
std::string utf16ToUtf8(const char16_t* zeroTerminated);

} // namespace k7r_win32
