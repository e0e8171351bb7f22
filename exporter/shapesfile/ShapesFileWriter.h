// The external shapes file: written at the Shapes section's place in the
// document, which receives a Shapes element naming it.
#pragma once

#include "exporter/common/OutputLocation.h"
#include "exporter/common/ShapeRecord.h"
#include "files/UnfinishedFile.h"

#include <ostream>
#include <string>

namespace k7r {

class ShapesFileWriter {
public:
    // output: where the document goes, in the host's code page like every
    // text the host hands over; the shapes file is the document's path with
    // ".shapes" appended. The document and the messages show the path as the
    // host gave it; the file layer receives it in UTF-8. The records are
    // written in list order.
    // A shapes file it wrote is removed when the writer goes out of scope
    // before keep(): a document that failed after the file was written must
    // not leave the file behind. The file removed is the one that was
    // opened (behind a link, the file the link names; the link stays); a
    // device is never removed.
    ShapesFileWriter(const OutputLocation& output, ShapeRecordList& records);
    ShapesFileWriter(const ShapesFileWriter&) = delete;
    ShapesFileWriter& operator=(const ShapesFileWriter&) = delete;

    // The document is complete: the file stays.
    void keep() { unfinished.keep(); }

    // Without records writes nothing and creates no file. Otherwise writes
    // the Shapes element's start into `document`, the shapes file (a plain
    // header naming the key row, then the enciphered record stream), and the
    // element's end. Each record's buffer is freed once written.
    //
    // False when the document stream has failed already (nothing is done
    // then), or when the file cannot be opened, is a pipe, or a write to it
    // fails part way; failure() then gives the one error line, naming the
    // shapes file and the system's reason.
    bool write(std::ostream& document);

    const std::string& failure() const { return failureText; }

    // The path the file is opened at: the document's path with ".shapes"
    // appended; a path that starts with two slashes (a network folder) starts
    // with two backslashes instead, so the loaders take it as absolute.
    static std::string shapesFilePath(const std::string& outputPath);
    // The file's name as the document shows it.
    static std::string shapesFileName(const OutputLocation& output);

private:
    bool writeFile();

    OutputLocation output;
    ShapeRecordList& records;
    std::string failureText;
    // The file that was opened, from the moment it exists.
    UnfinishedFile unfinished;
};

// The key row for a new shapes file: 1 to getKeyRowCount() from the low 32
// bits of the performance counter; row 0 is never chosen.
int32_t chooseKeyRow();

} // namespace k7r
