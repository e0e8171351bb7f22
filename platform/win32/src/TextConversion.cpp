// MultiByteToWideChar and WideCharToMultiByte for UTF-8 and the ANSI code
// page, with the argument checks, size query and buffer-too-small failure of
// the real calls: a buffer that is too small receives as many units as fit,
// unterminated, and the call returns 0 with ERROR_INSUFFICIENT_BUFFER.
#include "AnsiCodePage.h"
#include "LastError.h"
#include "Utf8.h"

#include <cstring>
#include <string>

using namespace k7r_win32;

namespace {

// Strict UTF-8 decoding for MB_ERR_INVALID_CHARS: false on the first bad
// sequence.
bool decodeStrict(const char* text, std::size_t length, std::u16string& out)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t pos = 0; pos < length;) {
        std::size_t used = 0;
        if (decodeUtf8(s + pos, length - pos, used) < 0)
            return false;
        pos += used;
    }
    out = utf8ToUtf16(std::string(text, length));
    return true;
}

template <typename Unit>
int deliver(const std::basic_string<Unit>& units, Unit* buffer, int capacity)
{
    if (capacity == 0)
        return static_cast<int>(units.size());
    const std::size_t fits = std::min(units.size(), static_cast<std::size_t>(capacity));
    std::memcpy(buffer, units.data(), fits * sizeof(Unit));
    if (fits < units.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    return static_cast<int>(units.size());
}

int failWith(DWORD code)
{
    SetLastError(code);
    return 0;
}

// Every byte of the code page is a character, so no flag changes the result.
std::u16string ansiToUtf16(const char* text, std::size_t length)
{
    std::u16string units(length, u'\0');
    for (std::size_t k = 0; k < length; ++k)
        units[k] = ansiToUnit(static_cast<unsigned char>(text[k]));
    return units;
}

std::size_t countOf(const char16_t* text, int count)
{
    if (count != -1)
        return static_cast<std::size_t>(count);
    std::size_t length = 0;
    while (text[length] != 0)
        ++length;
    return length + 1;
}

} // namespace

extern "C" int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCCH multiByteStr,
                                          int multiByteCount, LPWSTR wideCharStr, int wideCharCount)
{
    if (codePage != CP_UTF8 && codePage != CP_ACP)
        return failWith(ERROR_INVALID_PARAMETER);
    if ((flags & ~MB_ERR_INVALID_CHARS) != 0)
        return failWith(ERROR_INVALID_FLAGS);
    if (multiByteStr == nullptr || multiByteCount == 0 || multiByteCount < -1 || wideCharCount < 0
        || (wideCharStr == nullptr && wideCharCount != 0))
        return failWith(ERROR_INVALID_PARAMETER);

    const std::size_t length = multiByteCount == -1 ? std::strlen(multiByteStr) + 1
                                                    : static_cast<std::size_t>(multiByteCount);
    std::u16string units;
    if (codePage == CP_ACP) {
        units = ansiToUtf16(multiByteStr, length);
    } else if (flags & MB_ERR_INVALID_CHARS) {
        if (!decodeStrict(multiByteStr, length, units))
            return failWith(ERROR_NO_UNICODE_TRANSLATION);
    } else {
        units = utf8ToUtf16(std::string(multiByteStr, length));
    }
    return deliver(units, wideCharStr, wideCharCount);
}

extern "C" int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wideCharStr,
                                          int wideCharCount, LPSTR multiByteStr, int multiByteCount,
                                          LPCCH defaultChar, LPBOOL usedDefaultChar)
{
    // UTF-8 has no default character. Besides 0 the code page takes only
    // WC_NO_BEST_FIT_CHARS; the stand-in has no best-fit characters either way.
    const bool ansi = codePage == CP_ACP;
    const bool defaultGiven = defaultChar != nullptr || usedDefaultChar != nullptr;
    if ((codePage != CP_UTF8 && !ansi) || (!ansi && defaultGiven))
        return failWith(ERROR_INVALID_PARAMETER);
    if (flags != 0 && !(ansi && flags == WC_NO_BEST_FIT_CHARS))
        return failWith(ERROR_INVALID_FLAGS);
    if (wideCharStr == nullptr || wideCharCount == 0 || wideCharCount < -1 || multiByteCount < 0
        || (multiByteStr == nullptr && multiByteCount != 0))
        return failWith(ERROR_INVALID_PARAMETER);

    const std::size_t length = countOf(wideCharStr, wideCharCount);
    const char fallback = defaultChar != nullptr ? *defaultChar : '?';
    bool usedDefault = false;
    const std::string bytes = ansi ? utf16ToAnsi(wideCharStr, length, fallback, usedDefault)
                                   : utf16ToUtf8(wideCharStr, length);
    if (usedDefaultChar != nullptr)
        *usedDefaultChar = usedDefault ? TRUE : FALSE;
    return deliver(bytes, multiByteStr, multiByteCount);
}
