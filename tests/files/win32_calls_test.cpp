// The Windows kernel calls that the file layer relies on, as the stand-in
// serves them; the Windows build runs the same cases against the real calls.
#include "ScratchDirectory.h"
#include "StandInSwitches.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using WideString = std::basic_string<WCHAR>;

WideString wide(const std::string& text)
{
    return WideString(text.begin(), text.end());  // test paths are ASCII
}

HANDLE openFile(const std::string& path, DWORD access, DWORD share, DWORD creation, DWORD flags = 0)
{
    return CreateFileW(wide(path).c_str(), access, share, nullptr, creation, flags, nullptr);
}

std::string foundName(const WIN32_FIND_DATAW& data)
{
    std::string name;
    for (const WCHAR* c = data.cFileName; *c != 0; ++c)
        name += static_cast<char>(*c);
    return name;
}

class Win32Files : public ::testing::Test {
protected:
    void TearDown() override
    {
        standin::setReadFailure(0);
        standin::clearPathAttributes();
        if (standin::available) {
            EXPECT_EQ(standin::openHandleCount(), 0u) << "a handle was left open";
        }
    }
    ScratchDirectory dir;
};

TEST_F(Win32Files, MissingFileAndMissingDirectoryGiveTwoAndThree)
{
    EXPECT_EQ(openFile(dir.windows("none.txt"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(openFile(dir.windows("no/none.txt"), GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    // A drive that does not exist has no path (Wine says ERROR_FILE_NOT_FOUND).
    EXPECT_EQ(openFile("Q:/x.txt", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    if (standin::followsDocumentation) {
        EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    }
    EXPECT_EQ(openFile(dir.windows("x.txt"), 0, 0, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST_F(Win32Files, NamesWithCharactersWindowsRefusesNameNothing)
{
    dir.makeDirectory("ok");
    WIN32_FIND_DATAW data;
    for (const char* name : {"a?b.shapes", "a*b", "a|b", "a<b", "a>b", "a\"b", "a\tb", "ok?/x", "ok*/x"}) {
        EXPECT_EQ(openFile(dir.windows(name), GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS), INVALID_HANDLE_VALUE)
            << name;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME)) << name;
#ifndef _WIN32
        EXPECT_EQ(k7r_standin::toHostPath(dir.windows(name)), "") << name;
#endif
    }
    // Wildcards are refused in a directory part of a search, not in its last component.
    EXPECT_EQ(FindFirstFileW(wide(dir.windows("o?/*")).c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    HANDLE search = FindFirstFileW(wide(dir.windows("o?")).c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    FindClose(search);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.host()), std::filesystem::directory_iterator()), 1)
        << "only the directory made above";
}

TEST_F(Win32Files, DirectoryOpensOnlyWithBackupSemantics)
{
    dir.makeDirectory("Sub");
    EXPECT_EQ(openFile(dir.windows("sub"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    HANDLE h = openFile(dir.windows("sub"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                        FILE_FLAG_BACKUP_SEMANTICS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST_F(Win32Files, ShareModesAmongOpenHandles)
{
    dir.write("a.bin", "data");
    const std::string path = dir.windows("A.BIN");
    HANDLE reader = openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // A writer is refused by the reader's share mode, and the file keeps its data.
    EXPECT_EQ(openFile(path, GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(dir.read("a.bin"), "data");
    // A second reader that shares reading is fine; one that does not share it is not.
    HANDLE second = openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_NE(second, INVALID_HANDLE_VALUE);
    CloseHandle(second);
    EXPECT_EQ(openFile(path, GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    CloseHandle(reader);
    HANDLE writer = openFile(path, GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(dir.read("a.bin"), "");
    CloseHandle(writer);
}

TEST_F(Win32Files, WritingToDevFullIsDiskFull)
{
    HANDLE h = openFile("Z:/dev/full", GENERIC_WRITE, FILE_SHARE_WRITE, OPEN_EXISTING);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 99;
    EXPECT_FALSE(WriteFile(h, "abc", 3, &written, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DISK_FULL));
    EXPECT_EQ(written, 0u);
    CloseHandle(h);
}

TEST_F(Win32Files, ReadsShortAtEndAndFailOnRequest)
{
    dir.write("f.bin", "12345");
    HANDLE h = openFile(dir.windows("f.bin"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    char buffer[8] = {};
    DWORD got = 0;
    EXPECT_TRUE(ReadFile(h, buffer, 8, &got, nullptr));
    EXPECT_EQ(got, 5u);
    EXPECT_FALSE(WriteFile(h, "x", 1, &got, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    if (standin::available) {
        standin::setReadFailure(ERROR_DISK_CORRUPT);
        EXPECT_FALSE(ReadFile(h, buffer, 1, &got, nullptr));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_DISK_CORRUPT));
    }
    CloseHandle(h);
}

TEST_F(Win32Files, FilePointerSizeAndTime)
{
    dir.write("f.bin", std::string(10, 'x'));
    HANDLE h = openFile(dir.windows("f.bin"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_END), 10u);
    EXPECT_EQ(SetFilePointer(h, 100, nullptr, FILE_BEGIN), 100u);
    EXPECT_EQ(SetFilePointer(h, -5, nullptr, FILE_CURRENT), 95u);
    EXPECT_EQ(SetFilePointer(h, static_cast<LONG>(0x80000000u), nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NEGATIVE_SEEK));
    // A refused move leaves the pointer where it was, whatever the origin.
    EXPECT_EQ(SetFilePointer(h, -11, nullptr, FILE_END), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NEGATIVE_SEEK));
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 95u);
    // With a high part the position is 64-bit; without one, a position that
    // does not fit in 32 bits is refused (Wine reports its low part).
    LONG high = 1;
    EXPECT_EQ(SetFilePointer(h, 16, &high, FILE_BEGIN), 16u);
    EXPECT_EQ(high, 1);
    if (standin::followsDocumentation) {
        EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(GetFileSize(h, nullptr), 10u);

    FILETIME written;
    ASSERT_TRUE(GetFileTime(h, nullptr, nullptr, &written));
    const uint64_t ticks = (static_cast<uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
    EXPECT_EQ(ticks, dir.lastWriteTime("f.bin"));
    CloseHandle(h);
}

TEST_F(Win32Files, FindFirstFileReportsStoredNameAndAttributes)
{
    dir.write("Data/Scene.shapes", "x");
    dir.write("Data/.hidden", "x");
    dir.write("Data/b.txt", "x");
    // NTFS lists names in the order of their upper-case forms: "_" comes after the letters.
    dir.write("Order/a_1", "x");
    dir.write("Order/aB", "x");
    WIN32_FIND_DATAW data;
    // Files carry ARCHIVE, as every file Windows makes does. A leading dot
    // hides a file, as in Wine's view of a Unix folder. "data/." is the
    // folder itself: the path is normalised before the search.
    const DWORD hidden = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
    const struct { std::string path; std::string name; DWORD attributes; } cases[] = {
        {dir.windows("data"), "Data", FILE_ATTRIBUTE_DIRECTORY},
        {dir.windows("DATA/scene.SHAPES"), "Scene.shapes", FILE_ATTRIBUTE_ARCHIVE},
        {dir.windows("Data/.HIDDEN"), ".hidden", hidden},
        {dir.windows("data/*.txt"), "b.txt", FILE_ATTRIBUTE_ARCHIVE},
        {dir.windows("data/s?ene.*"), "Scene.shapes", FILE_ATTRIBUTE_ARCHIVE},
        {dir.windows("data/*"), ".", FILE_ATTRIBUTE_DIRECTORY},
        {dir.windows("data/."), "Data", FILE_ATTRIBUTE_DIRECTORY},
        {dir.windows("data/x/.."), "Data", FILE_ATTRIBUTE_DIRECTORY},
        {dir.windows("order/a*"), "aB", FILE_ATTRIBUTE_ARCHIVE},
    };
    for (const auto& c : cases) {
        HANDLE h = FindFirstFileW(wide(c.path).c_str(), &data);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << c.path;
        EXPECT_EQ(foundName(data), c.name) << c.path;
        EXPECT_EQ(data.dwFileAttributes, c.attributes) << c.path;
        EXPECT_TRUE(FindClose(h));
    }
    if (!standin::available)
        return;
    standin::setPathAttributes(dir.windows("data/scene.shapes"), FILE_ATTRIBUTE_SYSTEM);
    HANDLE h = FindFirstFileW(wide(dir.windows("Data/Scene.shapes")).c_str(), &data);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.dwFileAttributes, DWORD(FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(data.nFileSizeLow, 1u);
    FindClose(h);
}

TEST_F(Win32Files, FindFirstFileFindsNothingForTrailingSeparatorsAndMisses)
{
    dir.makeDirectory("Data");
    WIN32_FIND_DATAW data;
    struct Case { std::string path; DWORD error; };
    std::vector<Case> cases = {
        {dir.windows("Data/"), ERROR_FILE_NOT_FOUND},
        {dir.windows("Data\\"), ERROR_FILE_NOT_FOUND},
        {"", ERROR_PATH_NOT_FOUND},
        {dir.windows("Data/none"), ERROR_FILE_NOT_FOUND},
        {dir.windows("Data/*.none"), ERROR_FILE_NOT_FOUND},
        {dir.windows("none/x"), ERROR_PATH_NOT_FOUND},
    };
    // A drive alone ("T:") names the working directory of that drive, here
    // the scratch directory's root.
    if (ScratchDirectory::hasOwnDrive())
        cases.push_back({dir.windows().substr(0, 2), ERROR_FILE_NOT_FOUND});
    for (const auto& c : cases) {
        EXPECT_EQ(FindFirstFileW(wide(c.path).c_str(), &data), INVALID_HANDLE_VALUE) << c.path;
        EXPECT_EQ(GetLastError(), c.error) << c.path;
    }
}

// The path of the file a handle has open, in the "\\?\" form, and what kind
// of file it is. Behind a link (made on the stand-in only) it is the file the
// link leads to, one the open created included; that path removes the file.
TEST_F(Win32Files, FinalPathAndTypeOfAnOpenFile)
{
    struct Case {
        const char* opened;
        const char* file;
    };
    std::vector<Case> cases = {{"plain.txt", "plain.txt"}};
#ifndef _WIN32
    std::filesystem::create_symlink("plain.txt", dir.host("link.txt"));
    std::filesystem::create_symlink("made.txt", dir.host("dangling.txt"));
    cases.push_back({"link.txt", "plain.txt"});
    cases.push_back({"dangling.txt", "made.txt"});
#endif
    for (const Case& c : cases) {
        HANDLE h = openFile(dir.windows(c.opened), GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << c.opened;
        EXPECT_EQ(GetFileType(h), DWORD(FILE_TYPE_DISK));
        WCHAR small[4];
        const DWORD needed = GetFinalPathNameByHandleW(h, small, 4, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        std::vector<WCHAR> path(needed);
        ASSERT_EQ(GetFinalPathNameByHandleW(h, path.data(), needed, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS),
                  needed - 1);
        CloseHandle(h);
        const WideString text(path.data());
        EXPECT_EQ(text.substr(0, 4), wide("\\\\?\\")) << c.opened;
        EXPECT_EQ(text.substr(text.size() - std::strlen(c.file) - 1), wide(std::string("\\") + c.file));
        EXPECT_TRUE(DeleteFileW(text.c_str())) << c.opened;
        EXPECT_FALSE(std::filesystem::exists(dir.host(c.file))) << c.opened;
    }
#ifndef _WIN32
    EXPECT_TRUE(std::filesystem::is_symlink(dir.host("link.txt")));
#endif
    HANDLE device = openFile("Z:/dev/full", GENERIC_WRITE, FILE_SHARE_WRITE, OPEN_EXISTING);
    ASSERT_NE(device, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileType(device), DWORD(FILE_TYPE_CHAR));
    CloseHandle(device);
}

// A FIFO opens for writing at once, reader or none, as under Wine, and
// tells that it is a pipe (the stand-in's side; Wine's is in the end-to-end
// comparison).
TEST_F(Win32Files, FifoOpensAtOnceAndIsAPipe)
{
    SKIP_WITHOUT_STANDIN();
#ifndef _WIN32
    ASSERT_EQ(mkfifo(dir.host("pipe").c_str(), 0600), 0);
    HANDLE h = openFile(dir.windows("pipe"), GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileType(h), DWORD(FILE_TYPE_PIPE));
    CloseHandle(h);
#endif
}

// The system's text for each code the stand-in sets, as Wine gives it, with
// the line break it ends with; a code without a text fails.
TEST(FormatMessageW, TheSystemsTextsForTheCodesUsed)
{
    const struct {
        DWORD code;
        const char* text;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, "File not found."},
        {ERROR_PATH_NOT_FOUND, "Path not found."},
        {ERROR_ACCESS_DENIED, "Access denied."},
        {ERROR_INVALID_HANDLE, "Invalid handle."},
        {ERROR_GEN_FAILURE, "General failure."},
        {ERROR_SHARING_VIOLATION, "Sharing violation."},
        {ERROR_INVALID_PARAMETER, "Invalid parameter."},
        {ERROR_DISK_FULL, "Disk full."},
        {ERROR_INVALID_NAME, "Invalid name."},
        {ERROR_FILENAME_EXCED_RANGE, "File name is too long."},
        {1117, "I/O device error."},
        {ERROR_FILE_CORRUPT, "File or directory corrupt."},
        {ERROR_DISK_CORRUPT, "Disk is corrupt."},
        {1921, "The filename cannot be resolved."},
    };
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    WCHAR buffer[256];
    for (const auto& c : cases) {
        const DWORD length = FormatMessageW(flags, nullptr, c.code, 0, buffer, 256, nullptr);
        EXPECT_EQ(WideString(buffer, length), wide(std::string(c.text) + "\r\n")) << c.code;
    }
    // Wine has no text for a file beyond the size limit; the stand-in gives
    // Windows' own.
    if (standin::followsDocumentation) {
        const DWORD length = FormatMessageW(flags, nullptr, ERROR_FILE_TOO_LARGE, 0, buffer, 256, nullptr);
        EXPECT_EQ(WideString(buffer, length),
                  wide("The file size exceeds the limit allowed and cannot be saved.\r\n"));
    }
    EXPECT_EQ(FormatMessageW(flags, nullptr, 0x2FFFFu, 0, buffer, 256, nullptr), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MR_MID_NOT_FOUND));
    EXPECT_EQ(FormatMessageW(flags, nullptr, ERROR_DISK_FULL, 0, buffer, 5, nullptr), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
}

TEST(MultiByteToWideChar, SizesBuffersAndFailuresLikeTheRealCall)
{
    const char* text = "a\xC3\xA9\xF0\x9F\x98\x80";  // a, e-acute, one emoji (two units)
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0), 5);
    WCHAR buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), WCHAR(0x7777));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, buffer, 8), 5);
    const WCHAR units[] = {0x61, 0xE9, 0xD83D, 0xDE00, 0};
    EXPECT_EQ(WideString(buffer, 5), WideString(units, 5));
    // Too small: as many units as fit, no terminator, result 0.
    std::fill(std::begin(buffer), std::end(buffer), WCHAR(0x7777));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, buffer, 4), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(buffer[3], 0xDE00);
    EXPECT_EQ(buffer[4], 0x7777);
    // Without the terminator in the count none is written.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", 2, buffer, 8), 2);
    // Invalid sequences become U+FFFD, or fail with MB_ERR_INVALID_CHARS.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC0\xAF", 2, buffer, 8), 2);
    EXPECT_EQ(buffer[0], 0xFFFD);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\xED\xA0\x80", 3, buffer, 8), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, 0, buffer, 8), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    // UTF-8 takes no flag but MB_ERR_INVALID_CHARS (Wine takes any).
    if (standin::followsDocumentation) {
        EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 1, text, -1, buffer, 8), 0);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FLAGS));
    }
}

TEST(CriticalSection, IsReentrantAndExcludesOtherThreads)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    int counter = 0;
    EnterCriticalSection(&section);
    EnterCriticalSection(&section);
    std::thread other([&] {
        EnterCriticalSection(&section);
        ++counter;
        LeaveCriticalSection(&section);
    });
    counter = 10;
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    other.join();
    EXPECT_EQ(counter, 11);
    DeleteCriticalSection(&section);
}

TEST(QueryPerformanceCounter, MonotonicPinnableAndFailable)
{
    LARGE_INTEGER a, b;
    ASSERT_TRUE(QueryPerformanceCounter(&a));
    ASSERT_TRUE(QueryPerformanceCounter(&b));
    EXPECT_LE(a.QuadPart, b.QuadPart);
    SKIP_WITHOUT_STANDIN();
    standin::pinPerformanceCounter(0x123456789LL);
    ASSERT_TRUE(QueryPerformanceCounter(&a));
    EXPECT_EQ(a.QuadPart, 0x123456789LL);
    EXPECT_EQ(a.u.LowPart, 0x23456789u);
    standin::setPerformanceCounterFails(true);
    b.QuadPart = 7;
    EXPECT_FALSE(QueryPerformanceCounter(&b));
    EXPECT_EQ(b.QuadPart, 7);
    standin::setPerformanceCounterFails(false);
    standin::unpinPerformanceCounter();
}

} // namespace
