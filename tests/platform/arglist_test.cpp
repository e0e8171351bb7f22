// Argument lists and the splitting of command lines into words.
#include <maya/MArgList.h>

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(MArgList, FlagIndexMatchesShortOrLongNameExactly) {
    const MArgList args =
        k7r_standin::makeArgList({"-shap", "-normals", "-f", "out/a.xml", "-V", "--v", "-fe"});
    EXPECT_EQ(args.length(), 7u);
    EXPECT_EQ(args.flagIndex("shap", "shapes"), 0u);
    EXPECT_EQ(args.flagIndex("n", "normals"), 1u);
    EXPECT_EQ(args.flagIndex("f", "file"), 2u);
    EXPECT_EQ(args.flagIndex("fe", "floatEpsilon"), 6u);
    // Case-sensitive, whole words, a leading "-" only.
    EXPECT_EQ(args.flagIndex("v", "verbose"), MArgList::kInvalidArgIndex);
    EXPECT_EQ(args.flagIndex("c", "colors"), MArgList::kInvalidArgIndex);
    EXPECT_EQ(args.flagIndex("sha", nullptr), MArgList::kInvalidArgIndex);
    EXPECT_EQ(args.flagIndex(nullptr, nullptr), MArgList::kInvalidArgIndex);
}

TEST(MArgList, FirstOccurrenceWins) {
    const MArgList args = k7r_standin::makeArgList({"-f", "a.xml", "-file", "b.xml"});
    EXPECT_EQ(args.flagIndex("f", "file"), 0u);
}

TEST(MArgList, AsStringGivesTheRawTextOrFails) {
    const MArgList args = k7r_standin::makeArgList({"-f", "C:$out$a b.xml", ""});
    MStatus status;
    EXPECT_EQ(args.asString(1, &status), "C:$out$a b.xml");
    EXPECT_EQ(status, MS::kSuccess);
    EXPECT_EQ(args.asString(2, &status), "");
    EXPECT_EQ(status, MS::kSuccess);
    EXPECT_EQ(args.asString(3, &status), "");
    EXPECT_EQ(status, MS::kFailure);
    EXPECT_EQ(args.asString(MArgList::kInvalidArgIndex), "");
    EXPECT_EQ(MArgList().length(), 0u);
}

// The words are typed in UTF-8; the plug-in reads them in the code page.
TEST(MArgList, ArgumentsAreHostText) {
    const MArgList args = k7r_standin::makeArgList({"-f", "Gr\xC3\xBC\xC3\x9F" "e/caf\xC3\xA9.xml"});
    EXPECT_EQ(args.asString(1), "Gr\xFC\xDF" "e/caf\xE9.xml");
}

TEST(CommandLine, SplitsWordsAtBlanksAndGroupsQuotes) {
    struct Case {
        std::string line;
        Words words;
    };
    const Case cases[] = {
        {"K7RExporter -shap -n -f out/level.xml",
         {"K7RExporter", "-shap", "-n", "-f", "out/level.xml"}},
        {"  a \t b\n", {"a", "b"}},
        {"cmd -f \"C:/my files/x.xml\"", {"cmd", "-f", "C:/my files/x.xml"}},
        {"workspace -expandName \"\"", {"workspace", "-expandName", ""}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"cmd -f \\\\server\\share\\x.xml", {"cmd", "-f", "\\\\server\\share\\x.xml"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        Words words{"left over"};
        std::string error;
        EXPECT_TRUE(k7r_standin::splitCommandLine(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(CommandLine, UnterminatedQuoteIsAnError) {
    Words words;
    std::string error;
    EXPECT_FALSE(k7r_standin::splitCommandLine("cmd -f \"out/a.xml", words, error));
    EXPECT_TRUE(words.empty());
    EXPECT_NE(error.find("unterminated"), std::string::npos);
}

} // namespace
