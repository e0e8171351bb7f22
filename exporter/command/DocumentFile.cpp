#include "exporter/command/DocumentFile.h"

#include "exporter/command/DocumentPath.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Removes what an unfinished export wrote. Only a regular file is removed:
// the path may name a device (a document written to a full device) or a
// link, which are not the document's own to delete.
void removeIncompleteDocument(const std::string& hostPath)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(hostPath, error);
    if (error || !std::filesystem::is_regular_file(status))
        return;
    std::filesystem::remove(hostPath, error);
}

} // namespace

bool writeDocumentFile(const std::string& path,
                       const std::function<bool(std::ostream&)>& write)
{
    const std::string hostPath = documentPath(path);
    std::ofstream out(hostPath, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        return false;

    bool written = false;
    try {
        written = write(out);
    } catch (...) {
        out.close();
        removeIncompleteDocument(hostPath);
        throw;
    }
    // A full disk shows only when the buffered text is handed to the file.
    out.flush();
    out.close();
    written = written && !out.fail();
    if (!written)
        removeIncompleteDocument(hostPath);
    return written;
}
