#include "files/UnfinishedFile.h"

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
