/*
 * Checks getSceneBaseName against a table of scene paths: the result is the text after the last
 * "/" and before the last "." following it, and is empty when nothing lies between.
 */
#include "exporter/command/SceneBaseName.h"

#include <gtest/gtest.h>

using namespace k7r;

namespace {

struct BaseNameCase {
    const char* scenePath;
    const char* expected;
};

TEST(SceneBaseNameTest, NameBetweenLastSlashAndLastDot)
{
    const BaseNameCase cases[] = {
        {"C:/scenes/level01.mb", "level01"},
        {"C:/scenes/level01", "level01"},
        {"C:/my.scenes/level01", "level01"},  // the "." lies in a directory
        {"C:/scenes/level.01.ma", "level.01"},  // only the last "." counts
        {"C:/scenes/.mb", ""},
        {"C:/scenes/", ""},
        {"level01.mb", "level01"},  // no "/" at all
        {".mb", ""},
        {"level01", "level01"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Seeding the output with "previous" shows that each call replaces its contents, even with
        // an empty name, rather than appending or leaving them.
        std::string out = "previous";
        getSceneBaseName(c.scenePath, out);
        EXPECT_EQ(out, c.expected) << "scene path: " << c.scenePath;
    }
}

} // namespace
