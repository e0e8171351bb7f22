// Writing the document file so that no incomplete document is left behind.
#pragma once

#include <functional>
#include <ostream>
#include <string>

// Opens the document at `path` (a Windows path) for writing, binary and
// truncating, and hands the stream to `write`. After the last write the
// stream is flushed, closed and checked. Returns true only when the file
// opened, `write` returned true and every byte reached the file. On any
// failure after the file was opened, the incomplete document is removed.
bool writeDocumentFile(const std::string& path,
                       const std::function<bool(std::ostream&)>& write);
