#include "CaseFold.h"

#include "Utf8.h"

namespace k7r_win32 {

namespace {

// Upper case, as NTFS folds names: besides equality this gives its listing
// order, in which "_" and the other signs between "Z" and "a" follow the
// letters.
char32_t foldCodePoint(char32_t cp)
{
    if (cp >= U'a' && cp <= U'z')
        return cp - 0x20;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
        return cp - 0x20;
    return cp;
}

} // namespace

std::u32string foldName(const std::string& name)
{
    std::u32string out;
    const auto* s = reinterpret_cast<const unsigned char*>(name.data());
    for (std::size_t pos = 0; pos < name.size();) {
        std::size_t used = 0;
        const long cp = decodeUtf8(s + pos, name.size() - pos, used);
        // An invalid byte maps above the Unicode range so it matches only itself.
        out += cp < 0 ? static_cast<char32_t>(0x110000 + s[pos]) : foldCodePoint(static_cast<char32_t>(cp));
        pos += cp < 0 ? 1 : used;
    }
    return out;
}

bool namesEqualIgnoringCase(const std::string& a, const std::string& b)
{
    return foldName(a) == foldName(b);
}

} // namespace k7r_win32
