/*
 * Builds the one-line failure texts for the files an export writes, using the system's wording for
 * a Windows error code.
 */
#include "exporter/common/OutputFileMessages.h"

#include "files/SystemErrorText.h"

namespace k7r {

std::string openFailure(const std::string& path, DWORD code)
{
    return "Cannot open " + path + ": " + systemErrorText(code);
}

std::string pipeFailure(const std::string& path)
{
    return "Cannot open " + path + ": it is a pipe, not a file";
}

std::string writeFailure(const std::string& path, DWORD code)
{
    // A zero code has no system text to show, so a fixed wording takes its place.
    return "Cannot write " + path + ": "
        + (code != NO_ERROR ? systemErrorText(code) : "the file could not be written completely");
}

} // namespace k7r
