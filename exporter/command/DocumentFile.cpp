#include "exporter/command/DocumentFile.h"

#include "exporter/command/DocumentPath.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// The file the document stream will write: a symbolic link is followed to
// the file it names, so that a failed export can remove what it wrote there.
// A path that cannot be resolved is used as it is. The path stays a path
// object throughout: turned into a narrow string and back it would not keep
// a name outside ASCII on Windows.
std::filesystem::path resolveOnce(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

// Removes what an unfinished export wrote. Only a regular file is removed:
// the path may name a device (a document written to a full device).
void removeIncompleteDocument(const std::filesystem::path& openedPath)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(openedPath, error);
    if (error || !std::filesystem::is_regular_file(status))
        return;
    std::filesystem::remove(openedPath, error);
}

std::string writeFailure(const std::string& path, int reason)
{
    return "Cannot write " + path + ": "
        + (reason != 0 ? std::strerror(reason) : "the text did not reach the file");
}

// Writes and checks the open document; the caller removes it on failure.
bool writeAndClose(std::ofstream& out, const std::string& path,
                   const std::function<bool(std::ostream&)>& write, std::string& failure)
{
    errno = 0;
    bool written = write(out);
    // A full disk shows only when the buffered text is handed to the file;
    // the reason is read before anything else can change errno.
    out.flush();
    int reason = out.fail() ? errno : 0;
    out.close();
    if (out.fail() && reason == 0)
        reason = errno;
    if (out.fail()) {
        written = false;
        failure = writeFailure(path, reason);
    }
    return written;
}

} // namespace

bool writeDocumentFile(const std::string& path,
                       const std::function<bool(std::ostream&)>& write, std::string& failure)
{
    failure.clear();
    const std::filesystem::path openedPath = resolveOnce(documentPath(path));
    std::ofstream out;
    // From here on every way out that is not success removes the file, an
    // exception (out of memory) included: the stream opens the file before
    // it allocates its buffer, so even opening can leave a truncated file.
    bool written = false;
    try {
        out.open(openedPath, std::ios::out | std::ios::binary | std::ios::trunc);
        if (!out.is_open())
            return false;
        written = writeAndClose(out, path, write, failure);
    } catch (...) {
        out.close();
        removeIncompleteDocument(openedPath);
        throw;
    }
    if (!written)
        removeIncompleteDocument(openedPath);
    return written;
}
