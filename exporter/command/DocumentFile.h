// Writing the document file so that no incomplete document is left behind.
#pragma once

#include <functional>
#include <ostream>
#include <string>

// Opens the document at `path` (a Windows path in the host's code page) for
// writing, binary and truncating, and hands the stream to `write`. After the last write the
// stream is flushed, closed and checked. Returns true only when the file
// opened, `write` returned true and every byte reached the file.
//
// On any failure after the file was opened, the file that was opened is
// removed: when `path` is a symbolic link, the regular file it leads to,
// which this export truncated and partly wrote. A device is never removed.
// When the text could not be written completely (a full disk, an I/O error),
// `failure` receives "Cannot write <path>: <the system's reason>"; a document
// that cannot be opened, or a writer that returns false, leaves it empty.
// An exception from `write` removes the file too and is passed on.
bool writeDocumentFile(const std::string& path,
                       const std::function<bool(std::ostream&)>& write,
                       std::string& failure);
