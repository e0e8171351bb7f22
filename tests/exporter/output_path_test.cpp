#include "exporter/command/OutputPath.h"
#include "exporter/common/OutputLocation.h"

#include "support/HostMessages.h"
#include "support/TempDir.h"

#include <k7r_standin/StandIn.h>
#include <k7r_standin/Win32StandIn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using namespace k7r;

namespace {

std::string withBackslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Runs each case with a temporary directory as the current directory.
class OutputPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        k7r_standin::clearMessages();
    }
    void TearDown() override
    {
        k7r_standin::setGetcwdFails(false);
        std::filesystem::current_path(previous_);
    }

    k7r_test::TempDir dir_;
    std::filesystem::path previous_;
};

// A relative path goes after the current directory; the directory is shown
// first, as the system spells it, with a line feed.
TEST_F(OutputPathTest, RelativePathFollowsTheCurrentDirectory)
{
    const std::string cwd = dir_.windowsPath();  // Z:/tmp/k7r-test-...
    const struct {
        const char* argument;
        std::string expected;
    } cases[] = {
        {"out/x.xml", cwd + "/out/x.xml"},
        {"x.xml", cwd + "/x.xml"},
        {"/out/x.xml", cwd + "/out/x.xml"},  // no second "/"
        {"out$sub$x.xml", cwd + "/out/sub/x.xml"},
        {"$x.xml", cwd + "/x.xml"},
    };
    for (const auto& c : cases) {
        k7r_standin::clearMessages();
        EXPECT_EQ(resolveOutputPath(c.argument), c.expected) << c.argument;
        EXPECT_EQ(k7r_test::messageTexts(),
                  std::vector<std::string>{"CWD: " + withBackslashes(cwd) + "\n"});
    }
}

TEST_F(OutputPathTest, AbsolutePathIsKeptAndNoDirectoryIsShown)
{
    const struct {
        const char* argument;
        const char* expected;
    } cases[] = {
        {"C:/out/x.xml", "C:/out/x.xml"},
        {"c:x.xml", "c:x.xml"},
        {"Z:\\out\\x.xml", "Z:\\out\\x.xml"},  // backslashes stay
        {"\\\\server\\share\\x.xml", "\\\\server\\share\\x.xml"},
        {"C:$out$x.xml", "C:/out/x.xml"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolveOutputPath(c.argument), c.expected) << c.argument;
        EXPECT_TRUE(k7r_test::messageTexts().empty()) << c.argument;
    }
}

// The root directory already ends with a separator: none is added.
TEST_F(OutputPathTest, RootDirectoryGetsNoSecondSeparator)
{
    std::filesystem::current_path("/");
    EXPECT_EQ(resolveOutputPath("x.xml"), "Z:/x.xml");
    EXPECT_EQ(k7r_test::messageTexts(), std::vector<std::string>{"CWD: Z:\\\n"});
}

TEST_F(OutputPathTest, FailedDirectoryQueryLeavesThePathRelative)
{
    k7r_standin::setGetcwdFails(true);
    EXPECT_EQ(resolveOutputPath("out$x.xml"), "out/x.xml");
    EXPECT_TRUE(k7r_test::messageTexts().empty());
}

// Directories longer than any fixed buffer the query might have used.
TEST_F(OutputPathTest, LongCurrentDirectoryIsReadWhole)
{
    std::string relative;
    for (int i = 0; i < 40; ++i)
        relative += "a_rather_long_directory_name_" + std::to_string(i) + "/";
    std::filesystem::create_directories(dir_.file(relative));
    std::filesystem::current_path(dir_.file(relative));

    const std::string cwd = dir_.windowsPath() + "/" + relative;  // ends with "/"
    ASSERT_GT(cwd.size(), 1000u);
    EXPECT_EQ(resolveOutputPath("x.xml"), cwd + "x.xml");
    const std::string shown = withBackslashes(cwd.substr(0, cwd.size() - 1));
    EXPECT_EQ(k7r_test::messageTexts(), std::vector<std::string>{"CWD: " + shown + "\n"});
}

// The forms of the resolved path the export works with: backslashes count
// as "/", and the directory ends with its "/" or is empty.
TEST(OutputLocationTest, DirectoryAndName)
{
    const struct {
        const char* path;
        const char* directory;
        const char* fileName;
    } cases[] = {
        {"C:\\out\\level.xml", "C:/out/", "level.xml"},
        {"C:/out\\sub/level.xml", "C:/out/sub/", "level.xml"},
        {"//server/share/level.xml", "//server/share/", "level.xml"},
        {"level.xml", "", "level.xml"},
        {"C:/out/", "C:/out/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const OutputLocation location = locateOutput(c.path);
        EXPECT_EQ(location.path, c.path);
        EXPECT_EQ(location.directory, c.directory);
        EXPECT_EQ(location.fileName, c.fileName);
    }
}

} // namespace
