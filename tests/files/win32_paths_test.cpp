// The Windows view of the host file system: drives, letter case, the
// working directory.
#include "ScratchDirectory.h"

#include <direct.h>
#include <k7r_standin/Win32StandIn.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

using k7r_standin::toHostPath;
using k7r_standin::toWindowsPath;

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path)
    {
        char buffer[4096];
        saved_ = getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/";
        changed_ = chdir(path.c_str()) == 0;
    }
    ~WorkingDirectory() { (void)!chdir(saved_.c_str()); }
    bool changed() const { return changed_; }

private:
    std::string saved_;
    bool changed_ = false;
};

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

TEST(Getcwd, ReportsTheWindowsViewAndSizesLikeTheCrt)
{
    ScratchDirectory dir;
    ASSERT_TRUE(dir.ok());
    WorkingDirectory cwd(dir.host());
    ASSERT_TRUE(cwd.changed());
    const std::string expected = toWindowsPath(dir.host());
    ASSERT_EQ(expected.substr(0, 3), "Z:\\");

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

    k7r_standin::setGetcwdFails(true);
    EXPECT_EQ(_getcwd(nullptr, 0), nullptr);
    k7r_standin::setGetcwdFails(false);
}

} // namespace
