// What an open file writes to, removing a file a writer leaves unfinished,
// and the system's reason texts: over the stand-in's calls, and in the
// Windows build over Windows' own (under Wine).
#include "ScratchDirectory.h"
#include "StandInSwitches.h"

#include "files/FileTarget.h"
#include "files/NativeFile.h"
#include "files/SystemErrorText.h"
#include "files/UnfinishedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace k7r;

namespace {

// A file opened through NativeFile is removed unless kept; one whose target
// was never described (Unknown) is left alone.
TEST(UnfinishedFileTest, RemovesTheDescribedFileUnlessKept)
{
    ScratchDirectory dir;
    ASSERT_TRUE(dir.ok());
    const struct {
        const char* name;
        bool describe;
        bool keep;
        bool remains;
    } cases[] = {
        {"dropped.bin", true, false, false},
        {"kept.bin", true, true, true},
        {"unknown.bin", false, false, true},
    };
    for (const auto& c : cases) {
        {
            UnfinishedFile unfinished;
            NativeFile file;
            ASSERT_TRUE(file.open(dir.windows(c.name).c_str(), FileMode::Write)) << c.name;
            EXPECT_EQ(file.write("abc", 3), 3);
            if (c.describe) {
                file.describeTarget(unfinished.target());
                EXPECT_EQ(unfinished.target().kind(), FileTargetKind::DiskFile);
            }
            if (c.keep)
                unfinished.keep();
        }
        EXPECT_EQ(std::filesystem::exists(dir.host(c.name)), c.remains) << c.name;
    }
}

TEST(FileTargetTest, DeviceIsNoFileOnDisk)
{
    NativeFile device;
    ASSERT_TRUE(device.open("Z:/dev/full", FileMode::Append));
    FileTarget target;
    device.describeTarget(target);
    EXPECT_EQ(target.kind(), FileTargetKind::Device);
    EXPECT_EQ(target.path()[0], 0);
}

// The system's words without the line break they end with; a code the
// system has no text for is named by its number.
TEST(SystemErrorTextTest, SystemsWordsOrTheNumber)
{
    EXPECT_EQ(systemErrorText(ERROR_DISK_FULL), "Disk full.");
    EXPECT_EQ(systemErrorText(ERROR_PATH_NOT_FOUND), "Path not found.");
    EXPECT_EQ(systemErrorText(0x2FFFF), "system error 196607");
}

} // namespace
