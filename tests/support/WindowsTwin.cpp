#include "support/WindowsTwin.h"

#include "support/TempDir.h"
#include "support/ShapesFileReader.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <stdexcept>

namespace k7r_test {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A host path as the command lines and messages may spell it: with "/",
// with "\" (the Windows view) and with "$" (the command's stand-in for "/").
std::string withSeparator(std::string path, char separator)
{
    std::replace(path.begin(), path.end(), '/', separator);
    return path;
}

std::string renamed(const std::string& text, const std::string& from, const std::string& to)
{
    std::string result = text;
    for (char separator : {'/', '\\', '$'})
        result = replaceAll(result, withSeparator(from, separator), withSeparator(to, separator));
    return result;
}

// Every regular file below `root`, by its path relative to it, with its
// bytes.
std::map<std::string, std::string> filesBelow(const std::string& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.is_symlink())
            files[entry.path().string().substr(root.size() + 1)] = readFileText(entry.path().string());
    }
    return files;
}

std::string makeCopy(const std::string& directory)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "k7r-twin-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory from " + pattern);
    const std::string copy = std::filesystem::canonical(pattern).string();
    // Links are copied as links (a link to a device stands for a full disk).
    std::filesystem::copy(directory, copy,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::copy_symlinks);
    return copy;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A shapes file is enciphered with a key row the performance counter picks,
// so two runs differ in their bytes: compare what they hold instead.
void expectSameShapes(const std::string& windowsPath, const std::string& linuxPath,
                      const std::string& name)
{
    const std::string table = std::string(K7R_SOURCE_DIR) + "/files/K7RExporter.keys";
    ReadShapesFile windows, onLinux;
    std::string error;
    ASSERT_TRUE(readShapesFile(windowsPath, table, windows, error)) << name << ": " << error;
    ASSERT_TRUE(readShapesFile(linuxPath, table, onLinux, error)) << name << ": " << error;
    ASSERT_EQ(windows.records.size(), onLinux.records.size()) << name;
    for (std::size_t i = 0; i < onLinux.records.size(); ++i) {
        EXPECT_EQ(windows.records[i].type, onLinux.records[i].type) << name << " record " << i;
        EXPECT_TRUE(windows.records[i].data == onLinux.records[i].data) << name << " record " << i;
    }
}

std::string describe(const HostRun& run)
{
    std::string text = "k7rhost";
    for (const std::string& argument : run.arguments)
        text += " '" + argument + "'";
    return text;
}

} // namespace

std::string withTwoDigitExponents(const std::string& text)
{
    static const std::regex threeDigits("([0-9.]e[+-])0([0-9]{2})(?![0-9])");
    return std::regex_replace(text, threeDigits, "$1$2");
}

WindowsTwin::WindowsTwin(const HostRun& run) : run_(run)
{
    const bool repeatable = run.program.empty() && !run.workingDirectory.empty() &&
                            run.fileSizeLimit < 0 && run.memoryLimit < 0 && run.windowsTwin;
    if (repeatable && !environment("K7R_TWIN_HOST").empty())
        copy_ = makeCopy(run.workingDirectory);
}

WindowsTwin::~WindowsTwin()
{
    std::error_code ignored;
    if (!copy_.empty())
        std::filesystem::remove_all(copy_, ignored);
}

void WindowsTwin::compare(const HostResult& result,
                          const std::function<HostResult(const HostRun&)>& runProgram) const
{
    if (copy_.empty())
        return;
    const std::string& original = run_.workingDirectory;
    // Files the run reads (a scene naming paths in its directory) name the
    // copy instead, so that paths relative to the document come out alike.
    for (const auto& [name, bytes] : filesBelow(copy_)) {
        const std::string moved = renamed(bytes, original, copy_);
        if (moved != bytes)
            writeFileText(copy_ + "/" + name, moved);
    }
    HostRun twin;
    twin.program = environment("K7R_TWIN_RUNNER");
    twin.arguments.push_back(environment("K7R_TWIN_HOST"));
    for (const std::string& argument : run_.arguments)
        twin.arguments.push_back(renamed(argument, original, copy_));
    twin.workingDirectory = copy_;
    const HostResult windows = runProgram(twin);

    // Read what the Windows run printed and wrote as if it had run in the
    // original directory.
    auto seen = [&](const std::string& text) { return withTwoDigitExponents(renamed(text, copy_, original)); };
    SCOPED_TRACE("Windows twin of " + describe(run_));
    EXPECT_EQ(windows.exitCode, result.exitCode) << windows.err;
    EXPECT_EQ(seen(windows.out), result.out);
    EXPECT_EQ(seen(windows.err), result.err);

    const std::map<std::string, std::string> expected = filesBelow(original);
    const std::map<std::string, std::string> written = filesBelow(copy_);
    for (const auto& [name, bytes] : expected) {
        const auto found = written.find(name);
        if (found == written.end()) {
            ADD_FAILURE() << name << " is missing after the Windows run";
            continue;
        }
        // Untouched files (a shapes file from before) are the same bytes.
        const bool shapesFile = endsWith(name, ".shapes");
        if (shapesFile && found->second != bytes) {
            expectSameShapes(copy_ + "/" + name, original + "/" + name, name);
            continue;
        }
        // A shapes file is enciphered bytes, where 0x0D is as likely as any
        // other; both runs give the same bytes when their key rows meet.
        if (!shapesFile) {
            EXPECT_EQ(found->second.find('\r'), std::string::npos) << name << " has a carriage return";
        }
        EXPECT_EQ(seen(found->second), bytes) << name << " differs";
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) {
            EXPECT_TRUE(isWellFormedXml(found->second)) << name << " of the Windows run";
        }
    }
    for (const auto& entry : written) {
        if (expected.count(entry.first) == 0)
            ADD_FAILURE() << entry.first << " was written only by the Windows run";
    }
}

} // namespace k7r_test
