// What the passes of one export share: the command's options and the unit
// scale, the identifier maps and the node map that cross-reference the
// sections, the records of the shapes file, and the document's and the
// scene's paths and directories.
#pragma once

#include "exporter/common/ExportOptions.h"
#include "exporter/common/IdMap.h"
#include "exporter/common/NodeRecord.h"
#include "exporter/common/OutputLocation.h"
#include "exporter/common/ShapeRecord.h"

#include <string>

namespace k7r {

// Created by the command for one call and handed to every section writer,
// which is built from it and runs on it; nothing in it outlives the call.
struct ExportContext {
    ExportContext(const ExportOptions& options, double unitScale)
        : options(options), unitScale(unitScale)
    {
    }

    // The command's flags; no pass changes them.
    const ExportOptions options;
    // 1 / (one user length unit in the host's internal unit), read once for
    // the whole export: lengths the host gives are multiplied by it.
    const double unitScale;

    IdMap shapeIdMap;
    IdMap materialIdMap;
    IdMap fileIdMap;
    CustomFileIdMap customFileIdMap;
    IdMap dynamicIdMap;
    NodeMap nodeMap;
    // The records of the external shapes file, appended by the Shapes pass
    // with the binaryfiles flag and written with the document.
    ShapeRecordList shapeRecords;

    // Where the document goes, with its directory: set before the first pass.
    OutputLocation output;
    // The scene file's path as the host reports it (empty for an unsaved
    // scene), and its directory up to and including its last "/" (the whole
    // path when it has none). Set before the Files and Materials pass.
    std::string scenePath;
    std::string sceneDirectory;

    // Why a pass ended the export, set by the pass that failed: the command
    // shows it as "Cannot export <path>: <reason>".
    std::string failureReason;
};

} // namespace k7r
