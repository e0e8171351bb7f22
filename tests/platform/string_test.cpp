// Host texts: byte-exact storage, inclusive substrings, concatenation and
// comparison; the conversions between UTF-8 and the host's code page.
#include <maya/MString.h>
#include <maya/MStringArray.h>

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(MString, KeepsBytesExactly) {
    const char bytes[] = "a\xe9\xff\x01z";
    const MString text(bytes);
    EXPECT_EQ(text.length(), 5u);
    EXPECT_EQ(std::string(text.asChar()), std::string(bytes));
    // An explicit length keeps embedded NULs.
    const MString withNul("ab\0cd", 5);
    EXPECT_EQ(withNul.length(), 5u);
    EXPECT_NE(withNul, MString("ab"));
    EXPECT_EQ(MString(nullptr).length(), 0u);
    EXPECT_STREQ(MString().asChar(), "");
}

// Host text is in code page 1252, as Windows converts it: Latin-1 for the
// printable characters, 27 more in 0x80-0x9F, and "?" for every character
// the code page lacks (no best-fit look-alike: the L with stroke is no "L"),
// for each UTF-16 unit of one outside the BMP and for invalid UTF-8.
TEST(HostText, Utf8BecomesCodePage1252) {
    const struct {
        std::string utf8;
        std::string host;
    } rows[] = {
        {"", ""},
        {"plain/path.mb", "plain/path.mb"},
        {"C:/Szenen/caf\xC3\xA9.mb", "C:/Szenen/caf\xE9.mb"},
        {"Gr\xC3\xBC\xC3\x9F" "e \xC3\xBF", "Gr\xFC\xDF" "e \xFF"},
        {"\xE2\x82\xAC \xC5\xB8 \xE2\x80\x9A", "\x80 \x9F \x82"},
        {"\xC5\x81\xE5\xAD\x97", "??"},
        {"\xF0\x9F\x98\x80", "??"},
        {"a\xFF" "b\xC3", "a?b?"},
        {std::string("a\0\xC3\xA9", 4), std::string("a\0\xE9", 3)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(k7r_standin::utf8ToHostText(row.utf8), row.host) << row.utf8;
    }
}

// Every byte of the code page is a character: host text survives the way
// out to UTF-8 and back, the five undefined bytes as the control characters
// of their value.
TEST(HostText, EveryByteRoundTripsThroughUtf8) {
    EXPECT_EQ(k7r_standin::hostTextToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(k7r_standin::hostTextToUtf8("\x81\x9D"), "\xC2\x81\xC2\x9D");
    for (int byte = 1; byte < 256; ++byte) {
        const std::string host(1, static_cast<char>(byte));
        EXPECT_EQ(k7r_standin::utf8ToHostText(k7r_standin::hostTextToUtf8(host)), host) << byte;
    }
}

TEST(MString, SubstringEndIsInclusiveAndClamped) {
    struct Case {
        const char* text;
        int start, end;
        const char* expected;
    };
    const Case cases[] = {
        {"lambert1SG_surface", 0, 15, "lambert1SG_surfa"},  // first 16 bytes
        {"lod_40", 0, 3, "lod_"},                           // first 4 bytes
        {"abc", 0, 15, "abc"},                              // end past the last byte
        {"abcdefgh", 3, 8, "defgh"},                        // end == length
        {"abc", 1, 1, "b"},
        {"abc", 3, 5, ""},                                  // start at the length
        {"abc", 7, 9, ""},                                  // start past the length
        {"abc", 2, 1, ""},                                  // end before start
        {"abc", -2, 0, "a"},                                // negative start
        {"", 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MString(c.text).substring(c.start, c.end), MString(c.expected))
            << c.text << " " << c.start << " " << c.end;
    }
}

TEST(MString, ConcatenatesInEveryForm) {
    const MString name("pCube1");
    EXPECT_EQ("k7rExport: Shader not found (" + name + ")\n",
              MString("k7rExport: Shader not found (pCube1)\n"));
    EXPECT_EQ(name + MString("Shape"), "pCube1Shape");
    MString text("a");
    text += "b";
    text += MString("c");
    text += static_cast<const char*>(nullptr);
    EXPECT_EQ(text, "abc");
}

TEST(MString, ComparesBytewiseWithBothOperandKinds) {
    const MString text("Name");
    EXPECT_TRUE(text == "Name");
    EXPECT_TRUE("Name" == text);
    EXPECT_TRUE(text != "name");
    EXPECT_TRUE("Nam" != text);
    EXPECT_TRUE(text == MString("Name"));
    EXPECT_FALSE(text != MString("Name"));
    EXPECT_TRUE(text != MString("Name "));
}

TEST(MString, IndexAndStream) {
    const MString path("C:/scenes/level.mb");
    EXPECT_EQ(path.index('/'), 2);
    EXPECT_EQ(path.rindex('/'), 9);
    EXPECT_EQ(path.index('#'), -1);
    std::ostringstream out;
    out << MString("x\0y", 3);
    EXPECT_EQ(out.str(), std::string("x\0y", 3));
}

TEST(MStringArray, GrowsAndIndexes) {
    MStringArray names;
    EXPECT_EQ(names.length(), 0u);
    names.append("uv0");
    names.append("uv1");
    ASSERT_EQ(names.length(), 2u);
    EXPECT_EQ(names[1], "uv1");
    names[0] = "map1";
    names.setLength(3);
    EXPECT_EQ(names[0], "map1");
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(MStringArray(2, "x")[1], "x");
    names.clear();
    EXPECT_EQ(names.length(), 0u);
}

} // namespace
