#include "exporter/shapesfile/ShapesFileWriter.h"

#include "exporter/xml/XmlAttribute.h"
#include "files/AnsiToUtf8.h"
#include "files/FileSystem.h"
#include "files/KeyRowChoice.h"
#include "files/RemoveFile.h"
#include "files/UGCProtection.h"
#include "geometry/BigEndian.h"

#include <windows.h>

#include <algorithm>
#include <memory>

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

// Why a write failed, as far as the system says.
std::string writeFailureReason()
{
    switch (GetLastError()) {
    case NO_ERROR:
        return "the file could not be written completely";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "there is not enough space on the disk";
    case ERROR_ACCESS_DENIED:
        return "access is denied";
    default:
        return "system error " + std::to_string(GetLastError());
    }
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
        failureText = "Cannot write " + path + ": " + writeFailureReason();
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

ShapesFileWriter::~ShapesFileWriter()
{
    if (kept || writtenPath.empty())
        return;
    try {
        removeFile(writtenPath.c_str());
    } catch (...) {
        // Nothing more can be done while unwinding from a failure.
    }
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
    document << "  <Shapes";
    writeXmlAttribute(document, "externalShapesFile", shapesFileName(output));
    if (!writeFile())
        return false;
    document << ">\n  </Shapes>\n\n";
    return true;
}

bool ShapesFileWriter::writeFile()
{
    // The path as the host gave it, for messages, and in UTF-8, the form
    // the file layer reads.
    const std::string path = shapesFilePath(output.path);
    const std::string filePath = ansiToUtf8(path);
    // Known before the file can exist, so that every way out after opening,
    // an exception (out of memory) included, removes the file again unless
    // the whole document is kept (see the destructor). A relative path is
    // opened from the working directory, as the document is (the command's
    // loader has no base then).
    writtenPath = filePath;
    FilePointer file(fileSystem.open(filePath.c_str(), Write));
    if (!file || !file->isOpen()) {
        writtenPath.clear();
        return false;
    }
    return writeStream(std::move(file), path, records, failureText);
}
