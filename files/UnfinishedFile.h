// The file an export is writing, removed again unless the export is kept.
#pragma once

#include "files/FileTarget.h"

namespace k7r {

// Made before the file is opened; told what was opened right after. When it
// goes out of scope before keep(), it removes the file on disk that was
// opened, as the open file named it: a link in the path stays, the file it
// leads to goes. A device, a pipe, or a file whose path the system could not
// tell is never removed. The file must be closed by then.
class UnfinishedFile {
public:
    UnfinishedFile() = default;
    ~UnfinishedFile();
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;

    // Describe the file just opened into it, before the first byte is
    // written (FileTarget::describe, File::describeTarget).
    FileTarget& target() { return opened; }
    // The writing is complete: the file stays.
    void keep() { kept = true; }

private:
    FileTarget opened;
    bool kept = false;
};

} // namespace k7r
