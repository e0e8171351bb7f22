// Host text in the system's code page becomes the UTF-8 the file layer reads
// paths in. The Windows build runs this against Windows' own tables (Wine's
// code page 1252), the stand-in against its own.
#include "files/AnsiToUtf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace k7r;

namespace {

TEST(AnsiToUtf8, CodePage1252BecomesUtf8)
{
    const struct {
        std::string ansi;
        std::string utf8;
    } rows[] = {
        {"", ""},
        {"C:/out/level.xml", "C:/out/level.xml"},
        {"C:/Gr\xFC\xDF" "e/caf\xE9.xml", "C:/Gr\xC3\xBC\xC3\x9F" "e/caf\xC3\xA9.xml"},
        {"\x80\x9F\xA0\xFF", "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xBF"},
        // The bytes the code page leaves undefined are the control
        // characters of the same value.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"?.png", "?.png"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ansiToUtf8(row.ansi), row.utf8) << row.ansi;
}

} // namespace
