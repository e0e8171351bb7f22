// NativeFile over the Windows calls (the stand-in's, or Windows' own in the
// Windows build): modes, messages, reads and writes,
// errors reported to the registry's listeners.
#include "Recorders.h"
#include "ScratchDirectory.h"

#include "files/NativeFile.h"
#include "files/PathType.h"

#include "StandInSwitches.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace k7r;

namespace {

// Each test gets a fresh scratch directory and a RecordingSink for the messages NativeFile writes;
// a test that expects no message checks that the sink stayed empty.
class NativeFileTest : public ::testing::Test {
protected:
    // Asserting here stops any test whose scratch directory could not be made before a NativeFile
    // call runs.
    void SetUp() override { ASSERT_TRUE(dir.ok()); }
    void TearDown() override
    {
        // Clears any read failure a test set through standin::setReadFailure, so the next test
        // reads normally even if this one stopped at a failed assertion.
        standin::setReadFailure(0);
        // Every NativeFile in these tests is a local, so all are destroyed by teardown; a nonzero
        // count means a handle was left open.
        if (standin::available) {
            EXPECT_EQ(standin::openHandleCount(), 0u);
        }
    }
    ScratchDirectory dir;
    RecordingSink sink;
};

TEST_F(NativeFileTest, ModeTable)
{
    // Write on an existing file truncates it to size 0, and Append keeps the three bytes just
    // written and starts at position 3, so the file ends as "new" + "+more".
    dir.write("old.bin", "old contents");
    {
        NativeFile file;
        ASSERT_TRUE(file.open(dir.windows("old.bin").c_str(), FileMode::Write));
        EXPECT_EQ(file.getSize(), 0) << "Write truncates";
        EXPECT_EQ(file.write("new", 3), 3);
    }
    {
        NativeFile file;
        ASSERT_TRUE(file.open(dir.windows("old.bin").c_str(), FileMode::Append));
        EXPECT_EQ(file.tell(), 3);
        EXPECT_EQ(file.write("+more", 5), 5);
    }
    EXPECT_EQ(dir.read("old.bin"), "new+more");
    // Neither Read nor Append creates a missing file, and a failed open leaves isOpen false.
    for (FileMode mode : {FileMode::Read, FileMode::Append}) {
        NativeFile missing;
        EXPECT_FALSE(missing.open(dir.windows("missing.bin").c_str(), mode)) << static_cast<int>(mode);
        EXPECT_FALSE(missing.isOpen());
    }
    NativeFile unknown;
    // A mode value of 3 is refused, and no failure in this test writes to the sink.
    EXPECT_FALSE(unknown.open(dir.windows("old.bin").c_str(), static_cast<FileMode>(3)));
    EXPECT_EQ(sink.all, "");
}

TEST_F(NativeFileTest, LetterCaseWarningNamesThePathAsRequestedOnce)
{
    dir.write("Data/Scene.shapes", "x");
    dir.makeDirectory("Sub");
    // Each case names the same file, and only the first spells every component in its case on
    // disk. A backslash separator, a "Sub/.." detour or a drive-relative form does not hide a
    // wrong letter case, and the warning quotes the path exactly as passed.
    struct Case { std::string path; bool warns; };
    std::vector<Case> cases = {
        {dir.windows("Data/Scene.shapes"), false},
        {dir.windows("data/scene.shapes"), true},
        {dir.windows("Data\\scene.shapes"), true},
        {dir.windows("Sub/../data/Scene.shapes"), true},
    };
    // With the directory at a drive root, the first two characters of dir.windows() are the drive
    // letter and colon, so this drive-relative path names the same file.
    if (ScratchDirectory::hasOwnDrive())
        cases.push_back({dir.windows().substr(0, 2) + "data/scene.shapes", true});
    for (const auto& c : cases) {
        // Cleared per case, so the comparison below shows the warning was written once for this
        // open, as exactly three pieces.
        sink.pieces.clear();
        NativeFile file;
        ASSERT_TRUE(file.open(c.path.c_str(), FileMode::Read)) << c.path;
        if (c.warns) {
            const std::vector<std::string> expected = {"Warning: Loading file with invalid case '", c.path, "'.\n"};
            EXPECT_EQ(sink.pieces, expected) << c.path;
        } else {
            EXPECT_TRUE(sink.pieces.empty()) << c.path;
        }
    }
}

TEST_F(NativeFileTest, DriveWithoutSeparatorIsNotLookedUp)
{
    if (!ScratchDirectory::hasOwnDrive())
        GTEST_SKIP() << "needs the scratch directory at the root of a drive";
    dir.write("File.txt", "x");
    NativeFile file;
    // The path is a drive letter, a colon and a name with no separator at all. It opens, yet its
    // wrong letter case draws no warning, while the drive-relative path with a "/" in the test
    // above does warn.
    EXPECT_TRUE(file.open((dir.windows().substr(0, 2) + "file.TXT").c_str(), FileMode::Read));
    EXPECT_EQ(sink.all, "");
}

TEST_F(NativeFileTest, SharingViolationIsReportedAndFails)
{
    dir.write("busy.shapes", "keep");
    const std::string path = dir.windows("busy.shapes");
    NativeFile reader;
    // The open reader shares reading only, so opening the same file for Write fails. The message
    // names the path, and because Write never got the file, its contents are not truncated.
    ASSERT_TRUE(reader.open(path.c_str(), FileMode::Read));
    NativeFile writer;
    EXPECT_FALSE(writer.open(path.c_str(), FileMode::Write));
    const std::vector<std::string> expected = {"Sharing violation on file ", path,
                                               " ... perhaps open in another program?\n"};
    EXPECT_EQ(sink.pieces, expected);
    EXPECT_EQ(dir.read("busy.shapes"), "keep");
}

TEST_F(NativeFileTest, ShortReadsSetEofAndTheNextReadClearsIt)
{
    dir.write("five.bin", "12345");
    NativeFile file;
    ASSERT_TRUE(file.open(dir.windows("five.bin").c_str(), FileMode::Read));
    char buffer[8] = {};
    EXPECT_EQ(file.read(buffer, 3), 3);
    EXPECT_FALSE(file.isEof());
    // Only 2 of the 5 bytes remain after position 3, so asking for 8 returns 2 and sets the
    // end-of-file flag; a successful seek clears it.
    EXPECT_EQ(file.read(buffer, 8), 2);
    EXPECT_TRUE(file.isEof());
    EXPECT_TRUE(file.seek(1));
    EXPECT_FALSE(file.isEof());
    EXPECT_EQ(file.read(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "23");
    EXPECT_EQ(file.tell(), 3);

    // Past the end is a valid position; 2^31 and beyond is not.
    EXPECT_TRUE(file.seek(100));
    EXPECT_FALSE(file.isEof());
    EXPECT_EQ(file.tell(), 100);
    EXPECT_FALSE(file.seek(0x80000000u));
    EXPECT_EQ(file.tell(), 100);

    // With no asynchronous read begun, finishAsyncRead still succeeds and reports -1; after
    // seek(0), an asynchronous read of 8 returns the file's 5 bytes.
    int32_t count = 0;
    EXPECT_TRUE(file.finishAsyncRead(&count));
    EXPECT_EQ(count, -1) << "no read begun yet";
    EXPECT_TRUE(file.seek(0));
    EXPECT_TRUE(file.beginAsyncRead(buffer, 8));
    EXPECT_TRUE(file.finishAsyncRead(&count));
    EXPECT_EQ(count, 5);
}

TEST_F(NativeFileTest, SizeOfFourGibibytesAndMoreWrapsToThirtyTwoBits)
{
    // A sparse file: no disk space is used. (The open file shares reading
    // only, so the file is resized while it is closed.)
    dir.write("big.bin", "");
    // Only the low 32 bits of the size come back as int32: 2^32 + 5 gives 5, and 2^32 - 2 =
    // 0xFFFFFFFE reads as -2.
    for (const auto& c : {std::make_pair((uint64_t(1) << 32) + 5, 5), std::make_pair((uint64_t(1) << 32) - 2, -2)}) {
        std::filesystem::resize_file(dir.host("big.bin"), c.first);
        NativeFile file;
        ASSERT_TRUE(file.open(dir.windows("big.bin").c_str(), FileMode::Read));
        EXPECT_EQ(file.getSize(), c.second) << c.first;
    }
}

TEST_F(NativeFileTest, ClosedFileAnswers)
{
    NativeFile file;
    char buffer[4];
    int32_t count = 0;
    // An unopened file answers -1 or false to every call, except that finishAsyncRead succeeds
    // with a count of -1, as it does on an open file with no read begun.
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.read(buffer, 4), -1);
    EXPECT_EQ(file.write(buffer, 4), -1);
    EXPECT_FALSE(file.seek(0));
    EXPECT_EQ(file.getSize(), -1);
    EXPECT_EQ(file.tell(), -1);
    EXPECT_FALSE(file.isEof());
    EXPECT_FALSE(file.beginAsyncRead(buffer, 4));
    EXPECT_TRUE(file.finishAsyncRead(&count));
    EXPECT_EQ(count, -1);
}

TEST_F(NativeFileTest, DiskFullIsReportedToListeners)
{
    // The listener records each reported error as a pair of path and kind. The write fails with
    // -1, and exactly one DiskFull report carries the path as passed to open.
    RecordingListener listener;
    NativeFile file;
    // Only writes to the device; it is never truncated or removed.
    ASSERT_TRUE(file.open("Z:/dev/full", FileMode::Append));
    EXPECT_EQ(file.write("abc", 3), -1);
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(listener.errors[0].first, "Z:/dev/full");
    EXPECT_EQ(listener.errors[0].second, FileErrorKind::DiskFull);
}

TEST_F(NativeFileTest, CorruptReadsAreReportedOtherFailuresAreNot)
{
    // Needs standin::setReadFailure, which sets the error code that reads fail with.
    SKIP_WITHOUT_STANDIN();
    dir.write("bad.bin", "data");
    RecordingListener listener;
    NativeFile file;
    const std::string path = dir.windows("bad.bin");
    ASSERT_TRUE(file.open(path.c_str(), FileMode::Read));
    char buffer[4];
    // Every code makes read return -1, but only two reports reach the listener, both Corrupt, so
    // one of the three codes fails without a report.
    for (unsigned code : {1392u, 1393u, 5u}) {
        standin::setReadFailure(code);
        EXPECT_EQ(file.read(buffer, 4), -1) << code;
    }
    ASSERT_EQ(listener.errors.size(), 2u);
    EXPECT_EQ(listener.errors[0], std::make_pair(path, FileErrorKind::Corrupt));
    EXPECT_EQ(listener.errors[1], std::make_pair(path, FileErrorKind::Corrupt));
}

TEST_F(NativeFileTest, ModificationTimeIsTheLastWriteTimeSince1601)
{
    dir.write("t.bin", "x");
    dir.makeDirectory("folder");
    // lastWriteTime reads the same timestamp from outside NativeFile. A directory also has a
    // nonzero time, while a missing path and a NativeFile never opened both give 0.
    const uint64_t expected = dir.lastWriteTime("t.bin");
    ASSERT_NE(expected, 0u);
    EXPECT_EQ(getFileModificationTime(dir.windows("t.bin").c_str()), expected);
    EXPECT_NE(getFileModificationTime(dir.windows("folder").c_str()), 0u);
    EXPECT_EQ(getFileModificationTime(dir.windows("none").c_str()), 0u);
    NativeFile never;
    EXPECT_EQ(never.getModificationTime(), 0u);
}

TEST_F(NativeFileTest, PathTooLongForTheBufferFailsLikeAMissingFile)
{
    // 521 units with the terminator do not fit the 521-unit buffer; the
    // reason is the one Windows gives for a path too long.
    const std::string longer(521 - dir.windows().size(), 'a');
    NativeFile file;
    // The open fails with the too-long reason, and the modification time and path type treat the
    // path as missing, with no message written.
    EXPECT_FALSE(file.open(dir.windows(longer).c_str(), FileMode::Write));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_EQ(getFileModificationTime(dir.windows(longer).c_str()), 0u);
    EXPECT_EQ(getPathType(dir.windows(longer).c_str()), PathType::NotFound);
    EXPECT_EQ(sink.all, "");

    // The limit counts UTF-16 units, not bytes: 520 units (635 bytes, each
    // e-acute is two bytes but one unit) and the terminator still fit. The
    // first folder's name makes up for the length of the directory's own
    // path (3 units on the stand-in's drive).
    const std::string folders = std::string(203 - dir.windows().size(), 'a') + "/" + std::string(200, 'b') + "/";
    dir.makeDirectory(folders);
    std::string name;
    for (int i = 0; i < 115; ++i)
        name += "\xC3\xA9";
    const std::string fits = dir.windows(folders + name);
    ASSERT_EQ(fits.size(), 635u);
    NativeFile file520;
    EXPECT_TRUE(file520.open(fits.c_str(), FileMode::Write));
    EXPECT_EQ(getPathType(fits.c_str()), PathType::RegularFile);
    // One more character makes 521 units, which with the terminator no longer fits the buffer;
    // Write would otherwise create the file.
    const std::string tooLong = fits + "x";
    NativeFile file521;
    EXPECT_FALSE(file521.open(tooLong.c_str(), FileMode::Write)) << "it would have been created";
}

} // namespace
