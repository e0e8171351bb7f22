// FormatMessageW for the system's messages: the text of every error code
// this stand-in sets. The texts are Wine's (the comparison with the Windows
// build runs under Wine and compares the messages byte for byte); where Wine
// has none, Windows' own. Like both, each text ends with "\r\n".
#include "LastError.h"
#include "Utf8.h"

#include <cstring>
#include <string>

using namespace k7r_win32;

namespace {

struct SystemMessage {
    DWORD code;
    const char* text;
};

const SystemMessage systemMessages[] = {
    {NO_ERROR, "Success."},
    {ERROR_FILE_NOT_FOUND, "File not found."},
    {ERROR_PATH_NOT_FOUND, "Path not found."},
    {4, "Too many open files."},
    {ERROR_ACCESS_DENIED, "Access denied."},
    {ERROR_INVALID_HANDLE, "Invalid handle."},
    {ERROR_GEN_FAILURE, "General failure."},
    {ERROR_SHARING_VIOLATION, "Sharing violation."},
    {ERROR_HANDLE_DISK_FULL, "Disk full."},
    {80, "File exists."},
    {ERROR_INVALID_PARAMETER, "Invalid parameter."},
    {ERROR_DISK_FULL, "Disk full."},
    {ERROR_INSUFFICIENT_BUFFER, "Insufficient buffer."},
    {ERROR_INVALID_NAME, "Invalid name."},
    {ERROR_NEGATIVE_SEEK, "Negative seek."},
    {ERROR_FILENAME_EXCED_RANGE, "File name is too long."},
    // Wine has no text for this code.
    {ERROR_FILE_TOO_LARGE, "The file size exceeds the limit allowed and cannot be saved."},
    {ERROR_INVALID_FLAGS, "Invalid flags."},
    {ERROR_NO_UNICODE_TRANSLATION, "No Unicode translation."},
    {1117, "I/O device error."},
    {ERROR_FILE_CORRUPT, "File or directory corrupt."},
    {ERROR_DISK_CORRUPT, "Disk is corrupt."},
    {ERROR_CANT_RESOLVE_FILENAME, "The filename cannot be resolved."},
};

const char* findMessage(DWORD code)
{
    for (const SystemMessage& message : systemMessages) {
        if (message.code == code)
            return message.text;
    }
    return nullptr;
}

} // namespace

// Only FORMAT_MESSAGE_FROM_SYSTEM, with or without
// FORMAT_MESSAGE_IGNORE_INSERTS (none of the texts has an insert), into the
// caller's buffer; the language is the stand-in's one. Returns the units
// written without the terminating zero; 0 with ERROR_MR_MID_NOT_FOUND for a
// code without a text, ERROR_INSUFFICIENT_BUFFER when the text does not fit.
extern "C" DWORD WINAPI FormatMessageW(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPWSTR buffer,
                                       DWORD size, va_list*)
{
    if ((flags & ~FORMAT_MESSAGE_IGNORE_INSERTS) != FORMAT_MESSAGE_FROM_SYSTEM || buffer == nullptr)
        return fail(ERROR_INVALID_PARAMETER);
    const char* text = findMessage(messageId);
    if (text == nullptr)
        return fail(ERROR_MR_MID_NOT_FOUND);
    const std::u16string units = utf8ToUtf16(std::string(text) + "\r\n");
    if (units.size() + 1 > size)
        return fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(buffer, units.data(), units.size() * sizeof(WCHAR));
    buffer[units.size()] = 0;
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(units.size());
}
