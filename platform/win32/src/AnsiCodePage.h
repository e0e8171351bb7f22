// The system's ANSI code page (CP_ACP) of the stand-in: code page 1252, that
// of Western Windows systems, which Wine also gives the Windows builds'
// tests. Its printable characters are Latin-1's, plus 27 characters in
// 0x80-0x9F.
#pragma once

#include <cstddef>
#include <string>

namespace k7r_win32 {

// The UTF-16 unit of a byte. The five bytes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters
// of the same value, as Windows converts them.
char16_t ansiToUnit(unsigned char byte);

// The byte of a UTF-16 unit; false when the code page has no such character.
// A surrogate has none: a character outside the BMP is two missing units.
bool unitToAnsi(char16_t unit, char& byte);

// UTF-16 units in the code page, unit by unit as Windows converts to a
// single-byte code page: a character outside the BMP is two missing units.
// Each unit the code page lacks becomes `missing`; usedMissing tells whether
// any did.
std::string utf16ToAnsi(const char16_t* text, std::size_t length, char missing, bool& usedMissing);

// UTF-8 text in the code page, each character it lacks (and each invalid
// sequence) as '?', as WideCharToMultiByte gives it without best-fit
// characters.
std::string utf8ToAnsi(const std::string& text);

} // namespace k7r_win32
