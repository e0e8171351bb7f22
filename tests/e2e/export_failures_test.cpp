// Every way an export fails, end to end through k7rhost: exactly one error
// line that names what failed and why, exit status 1, no "done.", and
// nothing left behind: no document and no shapes file. A link in the way
// stays, the file it leads to goes when the export wrote it, and a device
// is never removed. Each row starts from fresh directories: the working
// directory, and one outside it for what a copy of the working directory
// cannot hold (a FIFO).
#include "support/HostRunner.h"
#include "support/SceneExport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using k7r_test::TempDir;

// Sets or clears the immutable attribute (chattr +i): nothing may change
// the file, or add to the directory, not even the superuser. False where the
// file system or the process's rights do not allow it.
bool setImmutable(const std::string& path, bool immutable)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

// Everything below `root` by its path relative to it, links as links.
std::vector<std::string> entriesBelow(const std::string& root)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        names.push_back(entry.path().string().substr(root.size() + 1));
    std::sort(names.begin(), names.end());
    return names;
}

bool isCharacterDevice(const char* path)
{
    struct stat info {};
    return stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

// What a row prepares. Paths are relative to the working directory, or
// start with "{o}" for the directory outside it.
struct Entry {
    enum Kind { Directory, File, Link, Fifo, Immutable } kind;
    const char* path;
    const char* target = "";  // a file's text, a link's target
};

struct FailureCase {
    const char* what;
    std::vector<Entry> prepare;
    // k7rhost's arguments, the one expected error (without "Error: ") and
    // the entries of the working directory that the export removes: files
    // it truncated to write them. "{W}" and "{O}" stand for the two
    // directories in the Windows view, "{scenes}" for tests/scenes/, "{D}"
    // for a 200-character directory name, "{N}" for the name that makes
    // "{W}/{D}/{D}/{N}" 516 characters long (the longest path the file
    // layer takes is 520), "{T}" for a 600-character name.
    std::vector<const char*> arguments;
    const char* error;
    std::vector<const char*> removed = {};
    long long fileSizeLimit = -1;
    bool windowsTwin = true;
};

const char* const cube = "{scenes}shapes_cube.json";

const FailureCase failureCases[] = {
    // The command line.
    {"no -f", {}, {"K7RExporter -shap out.xml"}, "-f PATH is required"},
    {"-f without a path", {}, {"K7RExporter -shap -f"}, "-f PATH is required"},
    // The document cannot be opened.
    {"its directory is missing", {}, {"K7RExporter -f missing/x.xml"},
     "Cannot open {W}/missing/x.xml: Path not found."},
    {"the path is a directory", {}, {"K7RExporter -f out"}, "Cannot open {W}/out: Access denied."},
    {"a file stands where a directory should be", {{Entry::File, "notes.txt", "notes"}},
     {"K7RExporter -f notes.txt/x.xml"}, "Cannot open {W}/notes.txt/x.xml: Path not found."},
    {"an empty path (the working directory)", {}, {"K7RExporter -f \"\""},
     "Cannot open {W}/: Access denied."},
    {"a name too long", {}, {"K7RExporter -f {T}.xml"},
     "Cannot open {W}/{T}.xml: File name is too long."},
    // Wine answers ERROR_FILE_NOT_FOUND here (platform/win32/README.md).
    {"an unmapped drive", {}, {"K7RExporter -f Q:/x.xml"}, "Cannot open Q:/x.xml: Path not found.",
     {}, -1, false},
    // A read-only file system answers as this directory does; a copy of the
    // working directory does not carry the attribute.
    {"a directory nothing may be added to", {{Entry::Directory, "locked"}, {Entry::Immutable, "locked"}},
     {"K7RExporter -f locked/x.xml"}, "Cannot open {W}/locked/x.xml: Access denied.", {}, -1, false},
    {"a FIFO", {{Entry::Fifo, "{o}/pipe.xml"}}, {"K7RExporter -f {O}/pipe.xml"},
     "Cannot open {O}/pipe.xml: it is a pipe, not a file"},
    // The shapes file cannot be opened; the document goes again.
    {"a directory in the shapes file's place", {{Entry::Directory, "out.xml.shapes"}},
     {"--scene", cube, "K7RExporter -shap -bin -f out.xml"},
     "Cannot open {W}/out.xml.shapes: Access denied."},
    {"an immutable shapes file",
     {{Entry::File, "out.xml.shapes", "older"}, {Entry::Immutable, "out.xml.shapes"}},
     {"--scene", cube, "K7RExporter -shap -bin -f out.xml"},
     "Cannot open {W}/out.xml.shapes: Access denied.", {}, -1, false},
    {"a shapes file name too long", {{Entry::Directory, "{D}"}, {Entry::Directory, "{D}/{D}"}},
     {"--scene", cube, "K7RExporter -shap -bin -f {D}/{D}/{N}"},
     "Cannot open {W}/{D}/{D}/{N}.shapes: File name is too long."},
    {"a FIFO in the shapes file's place", {{Entry::Fifo, "{o}/doc.xml.shapes"}},
     {"--scene", cube, "K7RExporter -shap -bin -f {O}/doc.xml"},
     "Cannot open {O}/doc.xml.shapes: it is a pipe, not a file"},
    // A pass that ends the export.
    {"the Shapes pass cannot list the nodes",
     {{Entry::File, "faults.json", R"({"format": 1, "faults": ["MItDependencyNodes@kInvalid"]})"}},
     {"--scene", "faults.json", "K7RExporter -shap -f out.xml"},
     "Cannot export {W}/out.xml: the Shapes section cannot list the scene's nodes"},
    {"the Animation pass cannot list the characters", {},
     {"--scene", "{scenes}animation_fault.json", "K7RExporter -an -f out.xml"},
     "Cannot export {W}/out.xml: the Animation section cannot list the characters"},
    // Writing fails.
    {"the document on a full device", {}, {"K7RExporter -f Z:/dev/full"},
     "Cannot write Z:/dev/full: Disk full."},
    {"the document behind a link to a full device", {{Entry::Link, "full.xml", "/dev/full"}},
     {"K7RExporter -f full.xml"}, "Cannot write {W}/full.xml: Disk full."},
    {"the shapes file behind a link to a full device", {{Entry::Link, "out.xml.shapes", "/dev/full"}},
     {"--scene", cube, "K7RExporter -shap -bin -f out.xml"},
     "Cannot write {W}/out.xml.shapes: Disk full."},
    {"the document behind a link to an older file",
     {{Entry::File, "old.xml", "older"}, {Entry::Link, "doc.xml", "old.xml"},
      {Entry::Directory, "doc.xml.shapes"}},
     {"--scene", cube, "K7RExporter -shap -bin -f doc.xml"},
     "Cannot open {W}/doc.xml.shapes: Access denied.", {"old.xml"}},
    {"the document behind links to a file not there yet",
     {{Entry::Link, "doc.xml", "next.xml"}, {Entry::Link, "next.xml", "made.xml"},
      {Entry::Directory, "doc.xml.shapes"}},
     {"--scene", cube, "K7RExporter -shap -bin -f doc.xml"},
     "Cannot open {W}/doc.xml.shapes: Access denied."},
    {"the shapes file behind a link to a file not there yet, the document failing after it",
     {{Entry::Link, "full.xml", "/dev/full"}, {Entry::Link, "full.xml.shapes", "made.shapes"}},
     {"--scene", cube, "K7RExporter -shap -bin -f full.xml"},
     "Cannot write {W}/full.xml: Disk full."},
    {"a shapes file that does not fit", {}, {"--scene", cube, "K7RExporter -shap -bin -f out.xml"},
     "Cannot write {W}/out.xml.shapes: The file size exceeds the limit allowed and cannot be saved.",
     {}, 40},
    {"a document that does not fit, over an older one", {{Entry::File, "out/x.xml", "an older document"}},
     {"K7RExporter -f out/x.xml"},
     "Cannot write {W}/out/x.xml: The file size exceeds the limit allowed and cannot be saved.",
     {"out/x.xml"}, 100},
};

// The two directories of one row, and what the row made immutable, which is
// made changeable again before the directories are removed.
class RowDirectories {
public:
    RowDirectories() = default;
    ~RowDirectories()
    {
        for (const std::string& path : immutable)
            setImmutable(path, false);
    }
    RowDirectories(const RowDirectories&) = delete;
    RowDirectories& operator=(const RowDirectories&) = delete;

    std::string expand(std::string text) const
    {
        const std::string windowsWork = work.windowsPath();
        const std::string longDirectory(200, 'd');
        const std::size_t nameLength = 516 - (windowsWork.size() + 3 + 2 * longDirectory.size());
        const std::pair<std::string, std::string> replacements[] = {
            {"{W}", windowsWork}, {"{O}", outside.windowsPath()}, {"{o}", outside.path()},
            {"{scenes}", k7r_test::testScenesDirectory()}, {"{D}", longDirectory},
            {"{N}", std::string(nameLength, 'n')}, {"{T}", std::string(600, 't')},
        };
        for (const auto& [from, to] : replacements) {
            for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        }
        return text;
    }

    // False when this system cannot prepare the row.
    bool prepare(const std::vector<Entry>& entries)
    {
        std::filesystem::create_directory(work.file("out"));
        for (const Entry& entry : entries) {
            const std::string path = hostPath(entry.path);
            switch (entry.kind) {
            case Entry::Directory: std::filesystem::create_directory(path); break;
            case Entry::File: k7r_test::writeFileText(path, entry.target); break;
            case Entry::Link: std::filesystem::create_symlink(entry.target, path); break;
            case Entry::Fifo:
                if (mkfifo(path.c_str(), 0600) != 0)
                    return false;
                break;
            case Entry::Immutable:
                if (!setImmutable(path, true))
                    return false;
                immutable.push_back(path);
                break;
            }
        }
        return true;
    }

    TempDir work;
    TempDir outside;

private:
    std::string hostPath(const char* path) const
    {
        const std::string expanded = expand(path);
        const bool outsideWork = expanded.compare(0, outside.path().size(), outside.path()) == 0;
        return outsideWork ? expanded : work.file(expanded);
    }

    std::vector<std::string> immutable;
};

void runCase(const FailureCase& row)
{
    RowDirectories directories;
    if (!directories.prepare(row.prepare)) {
        std::cout << "[ SKIPPED  ] " << row.what << ": this system cannot prepare it\n";
        return;
    }
    const std::vector<std::string> workBefore = entriesBelow(directories.work.path());
    const std::vector<std::string> outsideBefore = entriesBelow(directories.outside.path());

    k7r_test::HostRun run;
    for (const char* argument : row.arguments)
        run.arguments.push_back(directories.expand(argument));
    run.workingDirectory = directories.work.path();
    run.fileSizeLimit = row.fileSizeLimit;
    run.windowsTwin = row.windowsTwin;
    const k7r_test::HostResult result = k7r_test::runHost(run);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Error: " + directories.expand(row.error) + "\n");
    EXPECT_EQ(result.out.find("done."), std::string::npos) << result.out;
    std::vector<std::string> workAfter = workBefore;
    for (const char* removed : row.removed)
        workAfter.erase(std::find(workAfter.begin(), workAfter.end(), removed));
    EXPECT_EQ(entriesBelow(directories.work.path()), workAfter);
    EXPECT_EQ(entriesBelow(directories.outside.path()), outsideBefore);
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
}

TEST(ExportFailureTable, OneErrorAndNothingLeftBehind)
{
    ASSERT_TRUE(isCharacterDevice("/dev/full")) << "the full-disk rows need /dev/full";
    for (const FailureCase& row : failureCases) {
        SCOPED_TRACE(row.what);
        runCase(row);
    }
}

} // namespace
