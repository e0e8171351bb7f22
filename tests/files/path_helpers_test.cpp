/*
 * Tests the path helpers on tables of inputs: isAbsolutePath accepts a drive letter with a colon
 * or a leading double backslash, and getDirectory and getFileName split at the last slash.
 * makeRelativePath rewrites a path against a base directory. It receives the path twice, once
 * lowercased for comparing and once as given. Its result keeps the letter case of the path as
 * given, so the tables pass a lowercase base and a mixed-case path.
 */
#include "files/PathHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

using namespace k7r;

namespace {

// Lowercases byte by byte through unsigned char, so bytes above 127 reach std::tolower as valid
// values; this builds the comparison copy of each path.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST(IsAbsolutePath, DriveAndUncPathsOnly)
{
    // A leading single slash or a forward double slash does not make a path absolute, while
    // "c:a.xml" and a bare "x:" do, even with nothing after the colon.
    const struct { const char* path; bool absolute; } cases[] = {
        {"C:/scenes/a.xml", true}, {"c:a.xml", true}, {"x:", true}, {"\\\\server\\a", true},
        {"/scenes/a.xml", false},  {"//server/a", false}, {"scenes/a.xml", false},
        {"C", false},              {"", false},           {"\\a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAbsolutePath(c.path), c.absolute) << c.path;
}

TEST(GetDirectory, KeepsFinalSlashAndLeavesOutAloneWithoutOne)
{
    std::string out;
    getDirectory("C:/out/scene.xml", out);
    EXPECT_EQ(out, "C:/out/");
    getDirectory("C:/out/", out);
    EXPECT_EQ(out, "C:/out/");
    out = "untouched";
    getDirectory("scene.xml", out);
    EXPECT_EQ(out, "untouched");
}

TEST(GetFileName, TakesWhatFollowsTheLastSlash)
{
    std::string out = "x";
    getFileName("C:/out/scene.xml.shapes", out);
    EXPECT_EQ(out, "scene.xml.shapes");
    getFileName("scene.xml", out);
    EXPECT_EQ(out, "scene.xml");
    // A trailing slash yields an empty name, replacing whatever out held before.
    getFileName("C:/out/", out);
    EXPECT_EQ(out, "");
}

TEST(MakeRelativePath, Table)
{
    const struct { const char* base; const char* path; bool ok; const char* expected; } cases[] = {
        {"c:/proj/scenes/", "C:/Proj/Scenes/tex/Wood.png", true, "tex/Wood.png"},
        {"c:/proj/export/", "C:/Proj/tex/Wood.png", true, "../tex/Wood.png"},
        {"c:/proj/export/deep/", "C:/Proj/tex/Wood.png", true, "../../tex/Wood.png"},
        {"", "C:/Proj/tex/Wood.png", true, "C:/Proj/tex/Wood.png"},
        // The first difference is at a "/" that only the path has: the
        // component "a" must stay in the result.
        {"c:/proj/ab/", "c:/proj/a/x.png", true, "../a/x.png"},
        {"c:/proj/ab", "c:/proj/a/x.png", true, "a/x.png"},
        {"c:/proj/a/", "c:/proj/ab/x.png", true, "../ab/x.png"},
        // A base without a final "/" counts one level less.
        {"c:/proj/export", "C:/Proj/tex/Wood.png", true, "tex/Wood.png"},
        // The path is the base's parent directory.
        {"c:/proj/scenes/", "C:/Proj/Scenes", true, "../Scenes"},
        {"c:/a/", "d:/b/x.png", false, "untouched"},
        {"/a/", "/b/x.png", false, "untouched"},
        {"c:/a/", "", false, "untouched"},
    };
    // Worked case: base "c:/proj/export/deep/" and path "c:/proj/tex/wood.png" share "c:/proj/",
    // and the base has two more levels, so two "../" precede "tex/Wood.png", taken from the
    // original-case path. A false result leaves out untouched: different drives, no drive, or an
    // empty path.
    for (const auto& c : cases) {
        std::string out = "untouched";
        EXPECT_EQ(makeRelativePath(c.base, lower(c.path), c.path, out), c.ok) << c.base << " " << c.path;
        EXPECT_EQ(out, c.expected) << c.base << " " << c.path;
    }
}

TEST(MakeRelativePath, OutMayBeThePathItself)
{
    // The same string is passed as the original-case path and as out, and the full relative result
    // must still come back.
    std::string path = "C:/Proj/tex/Wood.png";
    EXPECT_TRUE(makeRelativePath("c:/proj/export/", lower(path), path, path));
    EXPECT_EQ(path, "../tex/Wood.png");
}

} // namespace
