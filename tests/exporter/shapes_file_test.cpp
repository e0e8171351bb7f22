// The external shapes file: record layouts byte for byte, the file's header
// and enciphered stream read back by an independent reader (nettle), and
// every failure leaving nothing behind.
#include "exporter/command/K7RExporter.h"
#include "exporter/shapesfile/ShapeRecordWriters.h"
#include "exporter/shapesfile/ShapesFileWriter.h"
#include "files/FileSystem.h"
#include "files/IFileLoader.h"
#include "files/NativeFileLoader.h"
#include "files/ProtectionKeyTable.h"
#include "geometry/CubicSpline.h"
#include "geometry/IndexedTriangleSet.h"
#include "support/MemoryFile.h"
#include "support/SceneExport.h"
#include "support/ShapesFileReader.h"
#include "support/TempDir.h"

#include <k7r_standin/StandIn.h>
#include <k7r_standin/Win32StandIn.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace k7r;

namespace {

const std::string shippedTable = std::string(K7R_SOURCE_DIR) + "/files/K7RExporter.keys";

// A set of `triangles` triangles over `vertices` vertices, every array the
// flags ask for filled with values that tell their places apart.
std::unique_ptr<IndexedTriangleSet> makeSet(uint32_t vertices, uint32_t triangles,
                                            VertexAttributes flags)
{
    auto set = std::make_unique<IndexedTriangleSet>();
    set->allocate(vertices, flags);
    for (uint32_t i = 0; i < 3 * vertices; ++i)
        set->positions[i] = 0.5f * static_cast<float>(i);
    if (set->normals)
        for (uint32_t i = 0; i < 3 * vertices; ++i)
            set->normals[i] = -static_cast<float>(i);
    if (set->uv0)
        for (uint32_t i = 0; i < 2 * vertices; ++i)
            set->uv0[i] = 0.25f * static_cast<float>(i);
    if (set->blendWeights)
        for (uint32_t i = 0; i < 4 * vertices; ++i) {
            set->blendWeights[i] = 0.125f * static_cast<float>(i % 8);
            set->blendIndices[i] = static_cast<uint8_t>(200 + i % 50);
        }
    set->allocateIndices(3 * triangles, IndexedTriangleSet::needsWideIndices(vertices));
    for (uint32_t i = 0; i < 3 * triangles; ++i) {
        const uint32_t value = (i * 7919u) % vertices;
        if (set->hasWideIndices())
            set->indices32()[i] = value;
        else
            set->indices16()[i] = static_cast<uint16_t>(value);
    }
    set->allocateSubsets(1);
    *set->subsets[0] = TriangleSubset{0, vertices, 0, 3 * triangles};
    return set;
}

struct Record {
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(data.get(), data.get() + size); }
};

Record meshRecord(const char* name, const IndexedTriangleSet& set)
{
    Record record;
    const float center[3] = {1.5f, -2.0f, 3.25f};
    EXPECT_EQ(writeMeshRecord(name, 42, center, 9.5f, set, record.data, record.size), meshRecordType);
    return record;
}

// Name padding, the odd-count index pad, index widths and the flags word:
// each record holds exactly its fields, read back field by field.
TEST(ShapeRecords, MeshRecordLayouts)
{
    const struct {
        const char* what;
        const char* name;
        uint32_t vertices, triangles;
        VertexAttributes flags;
        uint32_t indexBytes;
    } cases[] = {
        {"4-character name, no pad", "abcd", 4, 3, 0, 18 + 2},
        {"5-character name, 3 pad bytes", "abcde", 4, 2, 0, 12},
        {"tangent flag alone adds no data", "mesh", 4, 3, 0x80, 20},
        {"normals, uv0 and skin", "mesh", 5, 1, 0x1 | 0x2 | 0x40, 6 + 2},
        {"65536 vertices: 16-bit", "big", 65536, 1, 0, 8},
        {"65537 vertices: 32-bit", "big", 65537, 1, 0, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto set = makeSet(c.vertices, c.triangles, c.flags);
        const Record record = meshRecord(c.name, *set);
        const uint32_t nameLength = static_cast<uint32_t>(std::strlen(c.name));
        const uint32_t padded = (nameLength + 3) / 4 * 4;
        uint32_t perVertex = 12;
        perVertex += (c.flags & 0x1) ? 12 : 0;
        perVertex += (c.flags & 0x2) ? 8 : 0;
        perVertex += (c.flags & 0x40) ? 20 : 0;
        const uint32_t payload = 32 + c.indexBytes + perVertex * c.vertices;
        EXPECT_EQ(set->getSerializedSize(), payload);
        ASSERT_EQ(record.size, padded + payload + 28);
        for (uint32_t i = 4 + nameLength; i < 4 + padded; ++i)
            EXPECT_EQ(record.data[i], 0) << i;

        k7r_test::ReadMesh mesh;
        ASSERT_TRUE(k7r_test::parseMeshRecord(record.bytes(), mesh));
        EXPECT_EQ(mesh.name, c.name);
        EXPECT_EQ(mesh.shapeId, 42u);
        EXPECT_EQ(mesh.center[2], 3.25f);
        EXPECT_EQ(mesh.radius, 9.5f);
        EXPECT_EQ(mesh.set.flags, c.flags);
        EXPECT_EQ(mesh.set.numVertices, c.vertices);
        ASSERT_EQ(mesh.set.indices.size(), 3 * c.triangles);  // a non-zero pad would add one
        for (uint32_t i = 0; i < 3 * c.triangles; ++i)
            EXPECT_EQ(mesh.set.indices[i], set->index(i));
        EXPECT_EQ(mesh.set.positions[3 * c.vertices - 1], set->positions[3 * c.vertices - 1]);
        if (c.flags & 0x40) {
            EXPECT_EQ(mesh.set.blendIndices[3], set->blendIndices[3]);
            EXPECT_EQ(mesh.set.blendWeights[5], set->blendWeights[5]);
        }
        EXPECT_EQ(mesh.extraBlockCount, 0u);
    }
}

// The first bytes of a record, exactly: the name's length and bytes, the pad,
// the identifier and the center in big-endian order.
TEST(ShapeRecords, MeshRecordStartsWithItsNameAndIdentifier)
{
    const auto set = makeSet(3, 1, 0);
    const Record record = meshRecord("abcde", *set);
    const std::vector<uint8_t> expected = {0, 0, 0, 5, 'a', 'b', 'c', 'd', 'e', 0, 0, 0,
                                           0, 0, 0, 42, 0x3f, 0xc0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(record.data.get(), record.data.get() + expected.size()),
              expected);
}

TEST(ShapeRecords, CurveRecordsOpenAndClosed)
{
    const Point3 points[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9.5f}};
    for (int32_t closed : {0, 1}) {
        CubicSpline spline(3, points, closed);
        Record record;
        EXPECT_EQ(writeCurveRecord("curve1", 7, spline, record.data, record.size), curveRecordType);
        EXPECT_EQ(record.size, 8u + 16 + 12 * 3);
        k7r_test::ReadCurve curve;
        ASSERT_TRUE(k7r_test::parseCurveRecord(record.bytes(), curve));
        EXPECT_EQ(curve.name, "curve1");
        EXPECT_EQ(curve.shapeId, 7u);
        EXPECT_EQ(curve.closed, static_cast<uint32_t>(closed));
        EXPECT_EQ(curve.points, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9.5f}));
    }
}

// Sizes are computed in 64 bits; a record beyond the largest the format can
// hold is refused without allocating anything (no set arrays are needed).
TEST(ShapeRecords, RecordsBeyondTheLargestSizeAreRefused)
{
    EXPECT_EQ(meshRecordSize(5, 0x7FFFFFFFull - 36), 0x7FFFFFFFull);
    EXPECT_EQ(curveRecordSize(4, 178956968), 4ull + 16 + 12ull * 178956968);
    EXPECT_EQ(curveRecordSize(5, 0x20000000), 8ull + 16 + 12ull * 0x20000000);
    // 16 * 2 + 12 * V for a set with no indices: 178956968 vertices make 2 GiB.
    EXPECT_EQ(IndexedTriangleSet::serializedSize(178956968, 0, 1, 0), 32ull + 12ull * 178956968);
    EXPECT_EQ(IndexedTriangleSet::serializedSize(0x10000, 3, 1, 0), 32ull + 8 + 12 * 0x10000);

    IndexedTriangleSet huge;
    huge.numVertices = 178956968;  // no arrays: only the size is asked
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    const float center[3] = {0, 0, 0};
    EXPECT_EQ(writeMeshRecord("huge", 1, center, 1.0f, huge, data, size), 0u);
    const Point3 none[1] = {{0, 0, 0}};
    CubicSpline empty(0, none, 0);
    empty.count = 0x20000000;  // only the size is asked
    EXPECT_EQ(writeCurveRecord("long", 1, empty, data, size), 0u);
    empty.count = 0;
    EXPECT_EQ(data, nullptr);
    huge.numVertices = 0;
}

// A loader asked before the export directory's loaders that serves one
// path with a file failing after a number of bytes.
class FailingLoader : public IFileLoader {
public:
    FailingLoader() : IFileLoader(0) {}
    File* open(const char* path, FileMode, bool) override
    {
        if (std::strcmp(path, "Q:/failing.xml.shapes") != 0)
            return nullptr;
        auto* file = new MemoryFile;
        file->writeBudget = budget;
        return file;
    }
    bool exists(const char*, bool) override { return false; }
    void replaceBasePath(const char*, const char*) override {}
    void setRedirect(const char*, const char*) override {}
    uint32_t budget = 0;
};

FailingLoader* failingLoader()
{
    static FailingLoader* loader = [] {
        auto* made = new FailingLoader;
        fileSystem.addLoader(made);  // the registry owns it
        return made;
    }();
    return loader;
}

class ShapesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Absolute paths need a loader of the local disk; an export
        // registers one, these tests call the writer directly.
        static const bool registered = [] {
            fileSystem.addLoader(new NativeFileLoader("", 10));
            return true;
        }();
        (void)registered;
        std::string error;
        ASSERT_TRUE(loadProtectionKeyTableFile(k7r_standin::toWindowsPath(shippedTable).c_str(), error))
            << error;
        k7r_standin::pinPerformanceCounter(0);
        output = dir.windowsPath() + "/level.xml";
    }
    void TearDown() override { k7r_standin::unpinPerformanceCounter(); }

    void addRecords()
    {
        const auto set = makeSet(5, 3, 0x1);
        Record mesh = meshRecord("mesh1", *set);
        records.push_back(ShapeRecord{meshRecordType, std::move(mesh.data), mesh.size});
        const Point3 points[] = {{1, 2, 3}, {4, 5, 6}};
        CubicSpline spline(2, points, 1);
        ShapeRecord curve;
        curve.type = writeCurveRecord("c", 2, spline, curve.data, curve.size);
        records.push_back(std::move(curve));
    }

    bool write(const std::string& path, std::string& document)
    {
        ShapesFileWriter writer(locateOutput(path), records);
        std::ostringstream out;
        const bool ok = writer.write(out);
        document = out.str();
        failure = writer.failure();
        if (ok)
            writer.keep();
        return ok;
    }

    k7r_test::TempDir dir;
    std::string output;
    ShapeRecordList records;
    std::string failure;
};

// The element names the file; the file reads back record for record, the
// record buffers are freed as they are written.
TEST_F(ShapesFile, WritesTheElementAndAFileThatReadsBack)
{
    addRecords();
    std::vector<std::vector<uint8_t>> written;
    for (const ShapeRecord& r : records)
        written.emplace_back(r.data.get(), r.data.get() + r.size);
    std::string document;
    ASSERT_TRUE(write(output, document));
    EXPECT_EQ(document, "  <Shapes externalShapesFile=\"level.xml.shapes\">\n  </Shapes>\n\n");
    for (const ShapeRecord& r : records)
        EXPECT_EQ(r.data, nullptr);

    k7r_test::ReadShapesFile file;
    std::string error;
    ASSERT_TRUE(k7r_test::readShapesFile(dir.file("level.xml.shapes"), shippedTable, file, error)) << error;
    EXPECT_EQ(file.header, (std::array<uint8_t, 4>{0, 1, 0, 3}));
    ASSERT_EQ(file.records.size(), 2u);
    EXPECT_EQ(file.records[0].type, meshRecordType);
    EXPECT_EQ(file.records[0].data, written[0]);
    EXPECT_EQ(file.records[1].type, curveRecordType);
    EXPECT_EQ(file.records[1].data, written[1]);
}

// The key row comes from the counter's low 32 bits: 1 to 255, never 0.
TEST_F(ShapesFile, HeaderNamesTheKeyRow)
{
    const struct { long long counter; uint8_t row; } cases[] = {
        {0, 1}, {254, 255}, {255, 1}, {0x100000000LL + 3, 4}};
    for (const auto& c : cases) {
        k7r_standin::pinPerformanceCounter(c.counter);
        addRecords();
        std::string document;
        ASSERT_TRUE(write(output, document));
        k7r_test::ReadShapesFile file;
        std::string error;
        ASSERT_TRUE(k7r_test::readShapesFile(dir.file("level.xml.shapes"), shippedTable, file, error))
            << error;
        EXPECT_EQ(file.header, (std::array<uint8_t, 4>{0, c.row, 0, 3})) << c.counter;
        records.clear();
    }
}

// A row whose block-counter words are not zero: the filter starts the
// keystream at block 0 all the same, as the independent reader does.
TEST_F(ShapesFile, KeyRowCounterWordsAreReset)
{
    std::string table = k7r_test::readFileText(shippedTable);
    for (int b = 32; b < 40; ++b)
        table[64 + b] = static_cast<char>(0x5A);  // row 1, words 8 and 9
    k7r_test::writeFileText(dir.file("counter.keys"), table);
    std::string error;
    ASSERT_TRUE(loadProtectionKeyTableFile(k7r_standin::toWindowsPath(dir.file("counter.keys")).c_str(), error));
    addRecords();
    std::vector<uint8_t> first(records[0].data.get(), records[0].data.get() + records[0].size);
    std::string document;
    ASSERT_TRUE(write(output, document));
    k7r_test::ReadShapesFile file;
    ASSERT_TRUE(k7r_test::readShapesFile(dir.file("level.xml.shapes"), dir.file("counter.keys"), file, error))
        << error;
    ASSERT_EQ(file.records.size(), 2u);
    EXPECT_EQ(file.records[0].data, first);
}

TEST_F(ShapesFile, NoRecordsWriteNothingAndTouchNoFile)
{
    k7r_test::writeFileText(dir.file("level.xml.shapes"), "older");
    std::string document;
    EXPECT_TRUE(write(output, document));
    EXPECT_EQ(document, "");
    EXPECT_EQ(k7r_test::readFileText(dir.file("level.xml.shapes")), "older");
}

// A directory in the file's place: the file cannot be opened, the failure
// names the shapes file and the system's reason; nothing is created and no
// record is written.
TEST_F(ShapesFile, UnopenableFileFails)
{
    std::filesystem::create_directory(dir.file("level.xml.shapes"));
    addRecords();
    std::string document;
    EXPECT_FALSE(write(output, document));
    EXPECT_EQ(failure, "Cannot open " + output + ".shapes: Access denied.");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("level.xml.shapes")));
}

// A device that is always full behind the file's name: the first write
// fails, the export says why, and both the device and the link stay.
TEST_F(ShapesFile, FullDeviceFailsWithItsReason)
{
    struct stat before {};
    if (stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no /dev/full on this system";
    std::filesystem::create_symlink("/dev/full", dir.file("level.xml.shapes"));
    addRecords();
    std::string document;
    EXPECT_FALSE(write(output, document));
    EXPECT_EQ(failure, "Cannot write " + output + ".shapes: Disk full.");
    struct stat after {};
    ASSERT_EQ(stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("level.xml.shapes")));
}

// A loader for one test: asked before the loaders of the exports, removed
// from the process-wide registry again at the end of the test.
class FirstLoader {
public:
    explicit FirstLoader(const std::string& base) : loader(new NativeFileLoader(base.c_str(), 5))
    {
        fileSystem.addLoader(loader);
    }
    ~FirstLoader()
    {
        auto& loaders = fileSystem.loaders;
        loaders.erase(std::find(loaders.begin(), loaders.end(), loader));
        delete loader;
    }
    FirstLoader(const FirstLoader&) = delete;
    FirstLoader& operator=(const FirstLoader&) = delete;

private:
    IFileLoader* loader;
};

// The file removed is the one that was opened, as the open file names it:
// behind a link (one to an existing file, one whose target the export
// created), the file the link leads to goes and the link stays. A relative
// path (the current directory was unknown) is opened by the first loader
// that can: one of an earlier export puts its own directory in front.
TEST_F(ShapesFile, RemovesTheFileItOpened)
{
    std::filesystem::create_directory(dir.file("earlier"));
    const FirstLoader earlierExport(dir.windowsPath() + "/earlier/");
    k7r_test::writeFileText(dir.file("old.xml"), "older");
    std::filesystem::create_symlink("old.xml", dir.file("level.xml.shapes"));
    std::filesystem::create_symlink("made.xml", dir.file("dangling.xml.shapes"));
    const struct {
        const char* what;
        std::string output;
        std::string written;
        std::string link;
    } cases[] = {
        {"a link to an existing file", output, dir.file("old.xml"), dir.file("level.xml.shapes")},
        {"a link whose target is missing", dir.windowsPath() + "/dangling.xml", dir.file("made.xml"),
         dir.file("dangling.xml.shapes")},
        {"a relative path", "relative.xml", dir.file("earlier/relative.xml.shapes"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        records.clear();
        addRecords();
        {
            ShapesFileWriter writer(locateOutput(c.output), records);
            std::ostringstream out;
            ASSERT_TRUE(writer.write(out));
            EXPECT_TRUE(k7r_test::fileExists(c.written));
        }
        EXPECT_FALSE(k7r_test::fileExists(c.written));
        if (!c.link.empty()) {
            EXPECT_TRUE(std::filesystem::is_symlink(c.link));
        }
    }
}

// A FIFO in the file's place is refused at once, whether a reader is there
// or not: a writer could wait on its reader for ever.
TEST_F(ShapesFile, PipeIsRefused)
{
    ASSERT_EQ(mkfifo(dir.file("level.xml.shapes").c_str(), 0600), 0);
    addRecords();
    std::string document;
    EXPECT_FALSE(write(output, document));
    EXPECT_EQ(failure, "Cannot open " + output + ".shapes: it is a pipe, not a file");
    EXPECT_EQ(document, "  <Shapes externalShapesFile=\"level.xml.shapes\"");
}

// A file written completely is removed again when the document it belongs
// with fails afterwards (the writer is not told to keep it).
TEST_F(ShapesFile, FileIsRemovedUnlessKept)
{
    addRecords();
    {
        ShapesFileWriter writer(locateOutput(output), records);
        std::ostringstream out;
        ASSERT_TRUE(writer.write(out));
        EXPECT_TRUE(k7r_test::fileExists(dir.file("level.xml.shapes")));
    }
    EXPECT_FALSE(k7r_test::fileExists(dir.file("level.xml.shapes")));
}

// The host hands the path over in its code page: the element shows the name
// as the host gave it, while the file gets its real (UTF-8) name, under
// which it is also removed when the document fails.
TEST_F(ShapesFile, CodePageNameGivesTheFileItsRealName)
{
    addRecords();
    {
        ShapesFileWriter writer(locateOutput(dir.windowsPath() + "/caf\xE9.xml"), records);
        std::ostringstream out;
        ASSERT_TRUE(writer.write(out));
        EXPECT_EQ(out.str(), "  <Shapes externalShapesFile=\"caf\xE9.xml.shapes\">\n  </Shapes>\n\n");
        EXPECT_EQ(k7r_test::listDirectory(dir.path()),
                  std::vector<std::string>{"caf\xC3\xA9.xml.shapes"});
    }
    EXPECT_TRUE(k7r_test::listDirectory(dir.path()).empty());
}

// A file that stops accepting bytes part way, at every place in the stream:
// each write is checked, the export fails and says so.
TEST_F(ShapesFile, WriteFailingPartWayFails)
{
    addRecords();
    uint32_t total = 8;
    for (const ShapeRecord& r : records)
        total += 8 + r.size;
    for (uint32_t budget : {0u, 4u, 8u, 12u, 16u, total - 1}) {
        failingLoader()->budget = budget;
        records.clear();
        addRecords();
        std::string document;
        EXPECT_FALSE(write("Q:/failing.xml", document)) << budget;
        EXPECT_EQ(failure, "Cannot write Q:/failing.xml.shapes: the file could not be written completely")
            << budget;
        for (const ShapeRecord& r : records)
            EXPECT_EQ(r.data, nullptr) << "a record buffer outlived the failed write";
    }
    failingLoader()->budget = total;
    records.clear();
    addRecords();
    std::string document;
    EXPECT_TRUE(write("Q:/failing.xml", document));
}

// The file's name in the document uses "/" for backslashes; a network path
// reaches the loaders as absolute (two backslashes).
TEST(ShapesFilePaths, NamesAndNetworkPaths)
{
    EXPECT_EQ(ShapesFileWriter::shapesFileName(locateOutput("C:\\out\\level.xml")),
              "level.xml.shapes");
    EXPECT_EQ(ShapesFileWriter::shapesFileName(locateOutput("C:/out/level.xml")),
              "level.xml.shapes");
    EXPECT_EQ(ShapesFileWriter::shapesFilePath("C:/out/level.xml"), "C:/out/level.xml.shapes");
    EXPECT_EQ(ShapesFileWriter::shapesFilePath("//server/share/level.xml"),
              "\\\\server/share/level.xml.shapes");
}

// Every export registers its directory with the loader registry, which keeps
// the loaders until the library is unloaded.
TEST(ShapesFileLoaders, EachExportAddsALoaderOfPriorityTen)
{
    k7r_test::TempDir dir;
    k7r_standin::newScene();
    const std::size_t before = fileSystem.loaders.size();
    for (int i = 0; i < 2; ++i) {
        K7RExporter command;
        ASSERT_EQ(command.doIt(k7r_standin::makeArgList({"-f", dir.windowsPath() + "/x.xml"})),
                  MS::kSuccess);
    }
    ASSERT_EQ(fileSystem.loaders.size(), before + 2);
    std::size_t tens = 0;
    for (const IFileLoader* loader : fileSystem.loaders)
        tens += loader->priority == 10 ? 1 : 0;
    EXPECT_GE(tens, 2u);
}

} // namespace

namespace {

// The key table is read before the document is opened: a missing one is
// named in one error, and neither a document nor a shapes file is made. The
// table's contents never appear in the message.
TEST(ShapesFileKeyTable, MissingTableFailsBeforeAnythingIsWritten)
{
    k7r_test::TempDir dir;
    std::string error;
    ASSERT_TRUE(k7r_standin::loadSceneText(
        k7r_test::readFileText(k7r_test::testScenesDirectory() + "shapes_cube.json"),
        "shapes_cube.json", error))
        << error;
    const std::string missing = dir.windowsPath() + "/missing.keys";
    setenv("K7R_KEY_TABLE", missing.c_str(), 1);
    k7r_standin::clearMessages();
    K7RExporter command;
    const MStatus status =
        command.doIt(k7r_standin::makeArgList({"-shap", "-bin", "-f", dir.windowsPath() + "/x.xml"}));
    unsetenv("K7R_KEY_TABLE");
    k7r_standin::newScene();
    EXPECT_EQ(status, MS::kFailure);
    EXPECT_FALSE(k7r_test::fileExists(dir.file("x.xml")));
    EXPECT_FALSE(k7r_test::fileExists(dir.file("x.xml.shapes")));
    std::vector<std::string> errors;
    for (const auto& message : k7r_standin::messages())
        if (message.kind == k7r_standin::MessageKind::Error)
            errors.push_back(message.text);
    EXPECT_EQ(errors, std::vector<std::string>{"k7rExport: Cannot open the key table '" + missing + "'."});
}

} // namespace
