// What the passes of one export share: the identifier maps and the node map
// that cross-reference the sections, the unit scale, and the directories the
// Files section resolves paths against.
#pragma once

#include "exporter/common/IdMap.h"
#include "exporter/common/NodeRecord.h"
#include "exporter/shapesfile/ShapeRecord.h"

#include <string>

// Created empty by the command for one call and handed to every section
// writer; nothing in it outlives the call.
struct ExportContext {
    IdMap shapeIdMap;
    IdMap materialIdMap;
    IdMap fileIdMap;
    CustomFileIdMap customFileIdMap;
    IdMap dynamicIdMap;
    NodeMap nodeMap;
    // The records of the external shapes file, appended by the Shapes pass
    // with the binaryfiles flag and written with the document.
    ShapeRecordList shapeRecords;

    // The document's path, absolute unless the current directory was unknown.
    std::string outputPath;
    // The scene file's path as the host reports it (empty for an unsaved
    // scene), and the directories of the scene and of the output document,
    // each up to and including its last "/". Set before the Files and
    // Materials pass.
    std::string scenePath;
    std::string sceneDirectory;
    std::string exportDirectory;

    // Why a pass ended the export, set by the pass that failed: the command
    // shows it as "Cannot export <path>: <reason>".
    std::string failureReason;
};
