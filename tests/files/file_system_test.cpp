// The loader registry, the local-disk loader and path types.
#include "ScratchDirectory.h"

#include "files/FileSystem.h"
#include "files/NativeFile.h"
#include "files/NativeFileLoader.h"
#include "files/PathType.h"

#include "StandInSwitches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace k7r;

namespace {

struct Call {
    uint32_t priority;
    std::string path;
    bool isAbsolute;
};

// Records every open it is asked for; opens nothing unless told to.
class RecordingLoader : public IFileLoader {
public:
    RecordingLoader(uint32_t priority, std::vector<Call>& calls, int* deletions = nullptr, File* answer = nullptr)
        : IFileLoader(priority), calls(calls), deletions(deletions), answer(answer) {}
    ~RecordingLoader() override
    {
        if (deletions != nullptr)
            ++*deletions;
    }
    File* open(const char* path, FileMode, bool isAbsolute) override
    {
        calls.push_back({priority, path, isAbsolute});
        return answer;
    }
    bool exists(const char*, bool) override { return false; }
    void replaceBasePath(const char*, const char*) override {}
    void setRedirect(const char*, const char*) override {}

private:
    std::vector<Call>& calls;
    int* deletions;
    File* answer;
};

std::string contentsOf(File* file)
{
    std::unique_ptr<File> owned(file);
    if (!owned)
        return "<none>";
    std::string text(static_cast<std::size_t>(owned->getSize()), '\0');
    owned->read(&text[0], static_cast<uint32_t>(text.size()));
    return text;
}

TEST(FileSystem, WithoutLoadersOpensNothing)
{
    FileSystem registry;
    EXPECT_EQ(registry.open("C:/x", FileMode::Read), nullptr);
}

TEST(FileSystem, AsksLoadersInUnsignedPriorityOrderUntilOneOpens)
{
    std::vector<Call> calls;
    NativeFile answer;
    FileSystem registry;
    registry.addLoader(new RecordingLoader(10, calls));
    registry.addLoader(new RecordingLoader(0xFFFFFFFFu, calls));
    registry.addLoader(new RecordingLoader(5, calls));
    registry.addLoader(new RecordingLoader(7, calls));
    EXPECT_EQ(registry.open("a", FileMode::Read), nullptr);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].priority, 5u);
    EXPECT_EQ(calls[1].priority, 7u);
    EXPECT_EQ(calls[2].priority, 10u);
    EXPECT_EQ(calls[3].priority, 0xFFFFFFFFu);

    calls.clear();
    registry.addLoader(new RecordingLoader(6, calls, nullptr, &answer));
    EXPECT_EQ(registry.open("a", FileMode::Read), &answer);
    EXPECT_EQ(calls.size(), 2u) << "the loaders after the one that opened are not asked";
}

TEST(FileSystem, PassesPathsUnchangedWithTheirAbsoluteness)
{
    std::vector<Call> calls;
    FileSystem registry;
    registry.addLoader(new RecordingLoader(1, calls));
    const struct { const char* path; bool absolute; } cases[] = {
        {"C:/x", true}, {"C:x", true}, {"\\\\server\\x", true}, {"/x", false}, {"//server/x", false}, {"x", false},
    };
    for (const auto& c : cases) {
        calls.clear();
        registry.open(c.path, FileMode::Read);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].path, c.path);
        EXPECT_EQ(calls[0].isAbsolute, c.absolute) << c.path;
    }
}

TEST(FileSystem, TeardownDeletesEveryLoader)
{
    std::vector<Call> calls;
    int deletions = 0;
    {
        FileSystem registry;
        registry.addLoader(new RecordingLoader(3, calls, &deletions));
        registry.addLoader(new RecordingLoader(1, calls, &deletions));
        registry.addLoader(new RecordingLoader(2, calls, &deletions));
    }
    EXPECT_EQ(deletions, 3);
}

class NativeFileLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.ok()); }
    void TearDown() override { standin::clearPathAttributes(); }
    ScratchDirectory dir;
};

TEST_F(NativeFileLoaderTest, RelativePathsGoBelowTheBasePath)
{
    dir.write("out/x.txt", "x");
    NativeFileLoader loader(dir.windows("out/").c_str(), 10);
    EXPECT_TRUE(loader.exists("x.txt", false));
    EXPECT_TRUE(loader.exists("/x.txt", false)) << "base + \"/x.txt\" has a double separator, still the same file";
    EXPECT_TRUE(loader.exists(dir.windows("out/x.txt").c_str(), true));
    EXPECT_FALSE(loader.exists("x.txt", true));
    EXPECT_FALSE(loader.exists("", false)) << "a directory does not count";

    FileSystem registry;
    registry.addLoader(new NativeFileLoader(dir.windows("out/").c_str(), 10));
    std::unique_ptr<File> written(registry.open("new.bin", FileMode::Write));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->write("abc", 3), 3);
    written.reset();
    EXPECT_EQ(dir.read("out/new.bin"), "abc");
    EXPECT_EQ(registry.open("missing.bin", FileMode::Read), nullptr);
}

TEST_F(NativeFileLoaderTest, RedirectTakesTheOtherFileOnlyWhenItExists)
{
    dir.write("art/both.dds", "art");
    dir.write("cache/both.dds", "cache");
    dir.write("art/only.dds", "art only");
    NativeFileLoader loader(dir.windows("art/").c_str(), 10);
    loader.setRedirect(dir.windows("art/").c_str(), dir.windows("cache/").c_str());
    EXPECT_EQ(contentsOf(loader.open("both.dds", FileMode::Read, false)), "cache");
    EXPECT_EQ(contentsOf(loader.open("only.dds", FileMode::Read, false)), "art only");

    // A full path equal to the prefix itself is never redirected.
    NativeFileLoader exact(dir.windows("art/").c_str(), 10);
    exact.setRedirect(dir.windows("cache/both.dds").c_str(), dir.windows("art/only.dds").c_str());
    EXPECT_EQ(contentsOf(exact.open(dir.windows("cache/both.dds").c_str(), FileMode::Read, true)), "cache");
}

TEST_F(NativeFileLoaderTest, ReplaceBasePathComparesWholeStringsByteForByte)
{
    dir.write("Art/a.dds", "a");
    dir.write("new/b.dds", "b");
    NativeFileLoader loader(dir.windows("Art/").c_str(), 10);
    std::string differentCase = dir.windows("art/");
    loader.replaceBasePath(differentCase.c_str(), dir.windows("new/").c_str());
    EXPECT_TRUE(loader.exists("a.dds", false));
    loader.replaceBasePath(dir.windows("Art").c_str(), dir.windows("new/").c_str());
    EXPECT_TRUE(loader.exists("a.dds", false));
    loader.replaceBasePath(dir.windows("Art/").c_str(), dir.windows("new/").c_str());
    EXPECT_TRUE(loader.exists("b.dds", false));
}

TEST_F(NativeFileLoaderTest, PathTypes)
{
    dir.makeDirectory("dir");
    dir.write("dir/.hidden", "x");
    dir.write("dir/a.txt", "x");
    for (const char* marked : {"sys.bin", "tmp.bin", "off.bin"})
        dir.write(std::string("dir/") + marked, "x");
    standin::setPathAttributes(dir.windows("dir/sys.bin"), FILE_ATTRIBUTE_SYSTEM);
    standin::setPathAttributes(dir.windows("dir/tmp.bin"), FILE_ATTRIBUTE_TEMPORARY);
    standin::setPathAttributes(dir.windows("dir/off.bin"), FILE_ATTRIBUTE_OFFLINE);
    std::string backslashed = dir.windows("dir\\");
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    // The marked files are what the stand-in's switch makes them; on Windows
    // they are plain files.
    const PathType marked = standin::available ? PathType::NotFound : PathType::RegularFile;
    const struct { std::string path; PathType type; } cases[] = {
        {dir.windows("dir"), PathType::Directory},
        {dir.windows("dir/"), PathType::Directory},
        {backslashed, PathType::NotFound},
        {dir.windows("DIR/A.TXT"), PathType::RegularFile},
        {dir.windows("dir/.hidden"), PathType::RegularFile},
        {dir.windows("dir/sys.bin"), marked},
        {dir.windows("dir/tmp.bin"), marked},
        {dir.windows("dir/off.bin"), marked},
        {dir.windows("dir/none"), PathType::NotFound},
        {"", PathType::NotFound},
        {dir.windows("dir/*.txt"), PathType::RegularFile},
        {dir.windows("d?r"), PathType::Directory},
        {dir.windows("dir/s*"), marked},  // the first match is the system file
    };
    for (const auto& c : cases)
        EXPECT_EQ(getPathType(c.path.c_str()), c.type) << c.path;
}

TEST(FileSystemInstance, IsReadyAtLoad)
{
    ScratchDirectory dir;
    ASSERT_TRUE(dir.ok());
    fileSystem.addLoader(new NativeFileLoader(dir.windows().c_str(), 10));
    std::unique_ptr<File> file(fileSystem.open("made.bin", FileMode::Write));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isOpen());
}

} // namespace
