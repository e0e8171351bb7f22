// The external shapes file: written at the Shapes section's place in the
// document, which receives a Shapes element naming it.
#pragma once

#include "exporter/common/OutputLocation.h"
#include "exporter/common/ShapeRecord.h"

#include <ostream>
#include <string>

class ShapesFileWriter {
public:
    // output: where the document goes, in the host's code page like every
    // text the host hands over; the shapes file is the document's path with
    // ".shapes" appended. The document and the messages show the path as the
    // host gave it; the file layer receives it in UTF-8. The records are
    // written in list order.
    ShapesFileWriter(const OutputLocation& output, ShapeRecordList& records);
    // Removes a shapes file it wrote unless keep() was called: a document
    // that failed after the file was written must not leave the file behind.
    ~ShapesFileWriter();
    ShapesFileWriter(const ShapesFileWriter&) = delete;
    ShapesFileWriter& operator=(const ShapesFileWriter&) = delete;

    // The document is complete: the file stays.
    void keep() { kept = true; }

    // Without records writes nothing and creates no file. Otherwise writes
    // the Shapes element's start into `document`, the shapes file (a plain
    // header naming the key row, then the enciphered record stream), and the
    // element's end. Each record's buffer is freed once written.
    //
    // False when the file cannot be opened or a write to it fails part way;
    // an incomplete file is removed, and failure() then says why (empty when
    // the file could not be opened).
    bool write(std::ostream& document);

    const std::string& failure() const { return failureText; }

    // The document's path with ".shapes" appended, in the output path's
    // encoding; a path that starts with two slashes (a network folder) starts
    // with two backslashes instead, so the loaders take it as absolute.
    static std::string shapesFilePath(const std::string& outputPath);
    // The file's name as the document shows it.
    static std::string shapesFileName(const OutputLocation& output);

private:
    bool writeFile();

    OutputLocation output;
    ShapeRecordList& records;
    std::string failureText;
    // Where the file is written, from the moment it may exist.
    std::string writtenPath;
    bool kept = false;
};

// The key row for a new shapes file: 1 to getKeyRowCount() from the low 32
// bits of the performance counter; row 0 is never chosen.
int32_t chooseKeyRow();
