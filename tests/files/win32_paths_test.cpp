// The Windows view of the host file system: drives, letter case, the
// working directory. The Windows build runs the working-directory case
// against the runtime's own _getcwd; the rest is the stand-in's view.
#include "ScratchDirectory.h"
#include "StandInSwitches.h"

#include <direct.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& path)
    {
        std::error_code error;
        saved_ = std::filesystem::current_path(error);
        std::filesystem::current_path(path, error);
        changed_ = !error;
    }
    ~WorkingDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(saved_, ignored);
    }
    bool changed() const { return changed_; }

private:
    std::filesystem::path saved_;
    bool changed_ = false;
};

#ifndef _WIN32
using k7r_standin::toHostPath;
using k7r_standin::toWindowsPath;

TEST(WindowsView, DriveZIsTheHostRoot)
{
    EXPECT_EQ(toHostPath("Z:/tmp/out.xml"), "/tmp/out.xml");
    EXPECT_EQ(toHostPath("z:\\tmp\\out.xml"), "/tmp/out.xml");
    EXPECT_EQ(toHostPath("Z:/"), "/");
    EXPECT_EQ(toHostPath("Z:/tmp/../tmp/./x"), "/tmp/x");
    EXPECT_EQ(toHostPath("Z:/../../tmp"), "/tmp");
    EXPECT_EQ(toHostPath("Q:/anything"), "");
    EXPECT_EQ(toWindowsPath("/work/scenes"), "Z:\\work\\scenes");
    EXPECT_EQ(toWindowsPath("/"), "Z:\\");
}

TEST(WindowsView, ComponentsResolveIgnoringCaseExactMatchFirst)
{
    ScratchDirectory dir;
    ASSERT_TRUE(dir.ok());
    dir.write("Data/Scene.shapes", "x");
    dir.write("Data/scene.SHAPES", "y");
    // No exact match: of two names that differ only in case the byte-wise
    // smaller is taken, whatever order the directory lists them in.
    EXPECT_EQ(toHostPath("T:/data/SCENE.shapes"), dir.host("Data/Scene.shapes"));
    EXPECT_EQ(toHostPath("T:/DATA/scene.SHAPES"), dir.host("Data/scene.SHAPES"));
    EXPECT_EQ(toHostPath("T:\\data\\New\\File.txt"), dir.host("Data/New/File.txt"));
    EXPECT_EQ(toHostPath("T:/"), dir.host());
    EXPECT_EQ(toHostPath("t:/data"), dir.host("Data"));
}

TEST(WindowsView, RelativePathsStayRelative)
{
    ScratchDirectory dir;
    ASSERT_TRUE(dir.ok());
    dir.write("Sub/File.txt", "x");
    WorkingDirectory cwd(dir.host());
    ASSERT_TRUE(cwd.changed());
    EXPECT_EQ(toHostPath("sub\\file.TXT"), "Sub/File.txt");
    EXPECT_EQ(toHostPath("missing\\x"), "missing/x");
    EXPECT_EQ(toHostPath("Z:sub/file.txt"), dir.host("Sub/File.txt"));
    // A rooted path without a drive is on the current drive, Z:.
    EXPECT_EQ(toHostPath("\\tmp"), "/tmp");
}

#endif

TEST(Getcwd, ReportsTheWindowsViewAndSizesLikeTheCrt)
{
    ScratchDirectory dir;
    ASSERT_TRUE(dir.ok());
    WorkingDirectory cwd(dir.host());
    ASSERT_TRUE(cwd.changed());
    std::string expected = standin::windowsView(dir.host());
    std::replace(expected.begin(), expected.end(), '/', '\\');
    ASSERT_EQ(expected.substr(1, 2), ":\\");

    char* allocated = _getcwd(nullptr, 0);
    ASSERT_NE(allocated, nullptr);
    EXPECT_EQ(std::string(allocated), expected);
    std::free(allocated);

    std::string buffer(expected.size() + 1, '#');
    EXPECT_EQ(_getcwd(&buffer[0], static_cast<int>(buffer.size())), &buffer[0]);
    EXPECT_STREQ(buffer.c_str(), expected.c_str());

    errno = 0;
    EXPECT_EQ(_getcwd(&buffer[0], static_cast<int>(expected.size())), nullptr);
    EXPECT_EQ(errno, ERANGE);

    if (standin::available) {
        standin::setGetcwdFails(true);
        EXPECT_EQ(_getcwd(nullptr, 0), nullptr);
        standin::setGetcwdFails(false);
    }
}

// Like every narrow call of the runtime, _getcwd gives the name in the ANSI
// code page (1252): a character the code page lacks is "?".
TEST(Getcwd, GivesTheDirectoryInTheCodePage)
{
    ScratchDirectory dir;
    ASSERT_TRUE(dir.ok());
    const std::filesystem::path folder =
        std::filesystem::u8path(dir.host() + "/caf\xC3\xA9 \xE2\x82\xAC\xE5\xAD\x97");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    WorkingDirectory cwd(folder);
    ASSERT_TRUE(cwd.changed());
    char* allocated = _getcwd(nullptr, 0);
    ASSERT_NE(allocated, nullptr);
    const std::string directory = allocated;
    std::free(allocated);
    EXPECT_EQ(directory.substr(directory.find_last_of('\\') + 1), "caf\xE9 \x80?");
}

} // namespace
