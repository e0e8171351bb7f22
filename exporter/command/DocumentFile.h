// Writing the document file so that no incomplete document is left behind.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace k7r {

// Opens the document at `path` (a Windows path in the host's code page, as
// the host hands text over; the file is opened by its UTF-8 form) for
// writing, truncating an existing file, and hands the stream to `write`. After the last write
// the text is flushed, the file closed and checked. Returns true only when
// the file opened, `write` returned true and every byte reached the file.
//
// Only a file on disk (new or existing) or a device is written; a pipe is
// refused, since a writer could wait on its reader for ever. On any failure
// after the file was opened, the file that was opened is removed: when
// `path` leads through a symbolic link, the file the link names, which this
// export created or truncated; the link stays. A device is never removed.
//
// `failure` receives the one error line: "Cannot open <path>: <reason>" or
// "Cannot write <path>: <reason>", with the system's reason. A writer that
// returns false reports its own failure and leaves `failure` empty. An
// exception from `write` removes the file too and is passed on.
bool writeDocumentFile(const std::string& path,
                       const std::function<bool(std::ostream&)>& write,
                       std::string& failure);

} // namespace k7r
