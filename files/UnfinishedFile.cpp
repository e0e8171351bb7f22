#include "files/UnfinishedFile.h"

namespace k7r {

UnfinishedFile::~UnfinishedFile()
{
    if (kept || opened.kind() != FileTargetKind::DiskFile || opened.path()[0] == 0)
        return;
    try {
        DeleteFileW(opened.path());
    } catch (...) {
        // Nothing more can be done while a failure unwinds.
    }
}

} // namespace k7r
