#include "exporter/command/DocumentFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>

#include <sys/stat.h>

using namespace k7r;

namespace {

using k7r_test::TempDir;

// What writeDocumentFile reports (it clears it on every call).
std::string failure;

bool writeText(std::ostream& out, const std::string& text)
{
    out << text;
    return true;
}

TEST(DocumentFileTest, WritesTheDocumentAndReplacesAnOldOne)
{
    TempDir dir;
    const std::string path = dir.windowsPath() + "/doc.xml";
    k7r_test::writeFileText(dir.file("doc.xml"), "an older and longer document");
    ASSERT_TRUE(
        writeDocumentFile(path, [](std::ostream& out) { return writeText(out, "<a/>\n"); }, failure));
    EXPECT_EQ(k7r_test::readFileText(dir.file("doc.xml")), "<a/>\n");
}

// Binary mode: line feeds are written as they are.
TEST(DocumentFileTest, WindowsPathWithBackslashesIsOpened)
{
    TempDir dir;
    std::string path = dir.windowsPath() + "\\doc.xml";
    ASSERT_TRUE(
        writeDocumentFile(path, [](std::ostream& out) { return writeText(out, "a\r\nb\n"); }, failure));
    EXPECT_EQ(k7r_test::readFileText(dir.file("doc.xml")), "a\r\nb\n");
}

// The host hands the path over in its code page; the document gets its real
// (UTF-8) name, and a failed one is removed under that name.
TEST(DocumentFileTest, CodePageNameGivesTheDocumentItsRealName)
{
    TempDir dir;
    const std::string path = dir.windowsPath() + "/Gr\xFC\xDF" "e/caf\xE9.xml";
    std::filesystem::create_directory(dir.file("Gr\xC3\xBC\xC3\x9F" "e"));
    ASSERT_TRUE(
        writeDocumentFile(path, [](std::ostream& out) { return writeText(out, "<a/>\n"); }, failure));
    EXPECT_EQ(k7r_test::readFileText(dir.file("Gr\xC3\xBC\xC3\x9F" "e/caf\xC3\xA9.xml")), "<a/>\n");
    EXPECT_FALSE(writeDocumentFile(path, [](std::ostream& out) { return !writeText(out, "<k7R>"); },
                                   failure));
    EXPECT_TRUE(k7r_test::listDirectory(dir.file("Gr\xC3\xBC\xC3\x9F" "e")).empty());
}

TEST(DocumentFileTest, UnopenableDocumentCreatesNothing)
{
    TempDir dir;
    bool called = false;
    EXPECT_FALSE(writeDocumentFile(dir.windowsPath() + "/missing/doc.xml", [&](std::ostream&) {
        called = true;
        return true;
    }, failure));
    EXPECT_EQ(failure, "Cannot open " + dir.windowsPath() + "/missing/doc.xml: Path not found.");
    EXPECT_FALSE(called);
    EXPECT_TRUE(k7r_test::listDirectory(dir.path()).empty());
}

// A failure reported by the writer removes what was written so far, also
// when the file existed before.
TEST(DocumentFileTest, FailedWriterLeavesNoDocument)
{
    TempDir dir;
    k7r_test::writeFileText(dir.file("doc.xml"), "old");
    EXPECT_FALSE(writeDocumentFile(dir.windowsPath() + "/doc.xml", [](std::ostream& out) {
        out << "<k7R>";
        return false;
    }, failure));
    // The writer reports its own failures.
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(k7r_test::listDirectory(dir.path()).empty());
}

// A writer that stops with an exception leaves no document either.
TEST(DocumentFileTest, WriterExceptionLeavesNoDocument)
{
    TempDir dir;
    EXPECT_THROW(writeDocumentFile(dir.windowsPath() + "/doc.xml",
                                   [](std::ostream& out) -> bool {
                                       out << "<k7R>";
                                       throw std::bad_alloc();
                                   },
                                   failure),
                 std::bad_alloc);
    EXPECT_TRUE(k7r_test::listDirectory(dir.path()).empty());
}

// A full device: the error shows when the buffered text is flushed. The
// device itself must never be removed.
TEST(DocumentFileTest, FullDeviceFailsAndIsNotRemoved)
{
    struct stat before {};
    if (stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no /dev/full on this system";
    EXPECT_FALSE(writeDocumentFile("Z:/dev/full", [](std::ostream& out) {
        return writeText(out, std::string(100, 'x'));
    }, failure));
    EXPECT_EQ(failure, "Cannot write Z:/dev/full: Disk full.");
    struct stat after {};
    ASSERT_EQ(stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
}

// Behind a link the export truncated and wrote the file the link names: that
// file is removed, so no partial document is left; the link itself stays.
TEST(DocumentFileTest, FailedDocumentBehindALinkRemovesTheFileItWrote)
{
    TempDir dir;
    k7r_test::writeFileText(dir.file("target.xml"), "old");
    std::filesystem::create_symlink(dir.file("target.xml"), dir.file("link.xml"));
    EXPECT_FALSE(writeDocumentFile(dir.windowsPath() + "/link.xml", [](std::ostream& out) {
        out << "<k7R>";
        return false;
    }, failure));
    EXPECT_FALSE(k7r_test::fileExists(dir.file("target.xml")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.xml")));
}

// A link whose target does not exist yet: the export creates the file the
// link names, and a failure removes that file again; the link stays.
TEST(DocumentFileTest, FailedDocumentBehindADanglingLinkRemovesTheFileItCreated)
{
    TempDir dir;
    std::filesystem::create_symlink("second.xml", dir.file("first.xml"));
    std::filesystem::create_symlink("target.xml", dir.file("second.xml"));
    EXPECT_FALSE(writeDocumentFile(dir.windowsPath() + "/first.xml", [&](std::ostream& out) {
        out << "<k7R>" << std::flush;
        EXPECT_EQ(k7r_test::readFileText(dir.file("target.xml")), "<k7R>");
        return false;
    }, failure));
    EXPECT_FALSE(k7r_test::fileExists(dir.file("target.xml")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("first.xml")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("second.xml")));
}

// A FIFO is refused at once, with or without a reader: opening it for
// writing must never wait.
TEST(DocumentFileTest, PipeIsRefused)
{
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("doc.xml").c_str(), 0600), 0);
    bool called = false;
    EXPECT_FALSE(writeDocumentFile(dir.windowsPath() + "/doc.xml", [&](std::ostream&) {
        called = true;
        return true;
    }, failure));
    EXPECT_EQ(failure, "Cannot open " + dir.windowsPath() + "/doc.xml: it is a pipe, not a file");
    EXPECT_FALSE(called);
}

// A link to a device (a document sent to a full device through a link) never
// removes the device.
TEST(DocumentFileTest, LinkToAFullDeviceKeepsTheDevice)
{
    struct stat before {};
    if (stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no /dev/full on this system";
    TempDir dir;
    std::filesystem::create_symlink("/dev/full", dir.file("link.xml"));
    EXPECT_FALSE(writeDocumentFile(dir.windowsPath() + "/link.xml", [](std::ostream& out) {
        return writeText(out, std::string(100, 'x'));
    }, failure));
    EXPECT_EQ(failure.rfind("Cannot write " + dir.windowsPath() + "/link.xml: ", 0), 0u)
        << failure;
    struct stat after {};
    ASSERT_EQ(stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.xml")));
}

} // namespace
