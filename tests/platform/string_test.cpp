// Host texts: byte-exact storage, inclusive substrings, concatenation and
// comparison.
#include <maya/MString.h>
#include <maya/MStringArray.h>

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
