#include "exporter/command/DocumentFile.h"

#include "exporter/common/OutputFileMessages.h"
#include "files/AnsiToUtf8.h"
#include "files/HandleOutputBuffer.h"
#include "files/UnfinishedFile.h"
#include "files/WidePath.h"

#include <windows.h>

namespace k7r {

namespace {

// Creates the document, or truncates the file there, sharing it as the C
// runtime's file streams do: others may read it while it is written. The
// path is the file layer's UTF-8 form.
HANDLE createDocument(const std::string& path)
{
    WCHAR widePath[widePathUnits];
    if (!toWidePath(path.c_str(), widePath)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(widePath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Writes and checks the open document; the caller removes it on failure.
bool writeAndClose(HandleOutputBuffer& buffer, const std::string& path,
                   const std::function<bool(std::ostream&)>& write, std::string& failure)
{
    std::ostream out(&buffer);
    const bool written = write(out);
    // A full disk shows when the buffered text is handed to the file.
    if (!buffer.close()) {
        failure = writeFailure(path, buffer.failureCode());
        return false;
    }
    return written;
}

} // namespace

bool writeDocumentFile(const std::string& path,
                       const std::function<bool(std::ostream&)>& write, std::string& failure)
{
    failure.clear();
    // Made before the file exists, and destroyed after the buffer that
    // closes it: every way out that is not success removes the file, an
    // exception (out of memory) included.
    UnfinishedFile unfinished;
    // The messages show the path as the host gave it.
    const std::string filePath = ansiToUtf8(path);
    HANDLE handle = createDocument(filePath);
    if (handle == INVALID_HANDLE_VALUE) {
        failure = openFailure(path, GetLastError());
        return false;
    }
    unfinished.target().describe(handle, filePath.c_str());
    if (unfinished.target().kind() == FileTargetKind::Pipe) {
        CloseHandle(handle);
        failure = pipeFailure(path);
        return false;
    }
    HandleOutputBuffer buffer(handle);
    if (!writeAndClose(buffer, path, write, failure))
        return false;
    unfinished.keep();
    return true;
}

} // namespace k7r
