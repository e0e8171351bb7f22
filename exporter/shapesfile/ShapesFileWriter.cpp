#include "exporter/shapesfile/ShapesFileWriter.h"

#include "exporter/common/OutputFileMessages.h"
#include "exporter/xml/XmlAttribute.h"
#include "files/AnsiToUtf8.h"
#include "files/FileSystem.h"
#include "files/KeyRowChoice.h"
#include "files/UGCProtection.h"
#include "geometry/BigEndian.h"

#include <windows.h>

#include <algorithm>
#include <memory>

namespace k7r {

namespace {

// Deletes a File through its interface when it goes out of scope.
struct FileDeleter {
    void operator()(File* file) const { delete file; }
};
using FilePointer = std::unique_ptr<File, FileDeleter>;

// One write of exactly `count` bytes. The last error is cleared first, so
// that a short write without a system error is not blamed on an older one.
bool writeAll(File& file, const void* bytes, uint32_t count)
{
    SetLastError(NO_ERROR);
    return file.write(bytes, count) == static_cast<int32_t>(count);
}

bool writeWord(File& file, uint32_t value)
{
    uint8_t bytes[4];
    bigEndian::putU32(bytes, value);
    return writeAll(file, bytes, 4);
}

// The header on the file itself, then the enciphered record stream. Every
// record's buffer is freed once written, and all of them on a failure.
bool writeStream(FilePointer file, const std::string& path, ShapeRecordList& records,
                 std::string& failureText)
{
    const int32_t keyRow = chooseKeyRow();
    const uint8_t header[4] = {0x00, static_cast<uint8_t>(keyRow), 0x00, 0x03};
    bool written = writeAll(*file, header, 4);
    // From here on the filter owns the file: deleting it closes the file.
    std::unique_ptr<UGCProtection> filter(new UGCProtection(1, keyRow, file.get(), true));
    file.release();
    written = written && filter->isOpen() && writeWord(*filter, static_cast<uint32_t>(records.size()));
    for (ShapeRecord& record : records) {
        written = written && writeWord(*filter, record.type) && writeWord(*filter, record.size)
               && writeAll(*filter, record.data.get(), record.size);
        record.data.reset();
        if (!written)
            break;
    }
    if (!written) {
        failureText = writeFailure(path, GetLastError());
        for (ShapeRecord& record : records)
            record.data.reset();
    }
    return written;
}

} // namespace

int32_t chooseKeyRow()
{
    const uint32_t t = static_cast<uint32_t>(readPerformanceCounter());
    const uint32_t n = getKeyRowCount();
    const uint32_t row = t % n + 1;
    return static_cast<int32_t>(std::min(std::max(row, 1u), n));
}

ShapesFileWriter::ShapesFileWriter(const OutputLocation& output, ShapeRecordList& records)
    : output(output), records(records)
{
}

std::string ShapesFileWriter::shapesFilePath(const std::string& outputPath)
{
    std::string path = outputPath + ".shapes";
    if (path.compare(0, 2, "//") == 0)
        path.replace(0, 2, "\\\\");
    return path;
}

std::string ShapesFileWriter::shapesFileName(const OutputLocation& output)
{
    return output.fileName + ".shapes";
}

bool ShapesFileWriter::write(std::ostream& document)
{
    if (records.empty())
        return true;
    // A document that could not be written has failed already: its own error
    // says why, and no shapes file is made for it.
    if (!document)
        return false;
    document << "  <Shapes";
    writeXmlAttribute(document, "externalShapesFile", shapesFileName(output));
    if (!writeFile())
        return false;
    document << ">\n  </Shapes>\n\n";
    return true;
}

bool ShapesFileWriter::writeFile()
{
    // A relative path is opened from the working directory, as the document
    // is (the command's loader has no base then). The file layer reads the
    // path in UTF-8; the messages show it as the host gave it.
    const std::string path = shapesFilePath(output.path);
    FilePointer file(fileSystem.open(ansiToUtf8(path).c_str(), FileMode::Write));
    if (!file || !file->isOpen()) {
        failureText = openFailure(path, GetLastError());
        return false;
    }
    // Asked of the file that was opened: with a relative path, any of the
    // registered loaders may have opened it, each below its own directory.
    // From here on every way out, an exception (out of memory) included,
    // removes that file again unless the whole document is kept.
    file->describeTarget(unfinished.target());
    if (unfinished.target().kind() == FileTargetKind::Pipe) {
        failureText = pipeFailure(path);
        return false;
    }
    return writeStream(std::move(file), path, records, failureText);
}

} // namespace k7r
