// Speed of a whole export: one closed, skinned mesh of a million triangles
// (normals, one UV set, four influences, a bump-mapped shader, so tangents
// are computed) built in the stand-in host through addMesh, exported by the
// real K7RExporter command inline ("-shap -n -uvs -sw"). Reports the time of
// each stage run on its own (extraction, which as in the command works out
// the tangents and groups identical corners as the corners come, so that
// the tangents stage is empty; tangents, weld, build, optimise, sphere,
// XML), then five rounds of the command's total time against a floor
// for the same work: meshoptimizer's vertex remap, vertex buffer remap and
// cache optimisation of the same corners, plus std::to_chars of every float
// the XML holds. The same for the binary export ("-bin": the set becomes a
// record of the enciphered shapes file), whose floor is the same
// meshoptimizer work plus nettle's Salsa20 over the record's bytes. Each
// round runs an export and then its floor, so that both see the same load;
// minimum, median and maximum are printed, and the peak memory of each
// export in a fresh process. Ends with "inline export/floor time ratio: R"
// and "binary export/floor time ratio: R", each the median of the rounds'
// ratios.

#include <benchmark/benchmark.h>
#include <meshoptimizer.h>
#include <nettle/salsa20.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <k7r_standin/StandIn.h>
#include <maya/MArgList.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MItDependencyNodes.h>

#include "exporter/command/K7RExporter.h"
#include "exporter/common/AttributeHelpers.h"
#include "exporter/common/ExportContext.h"
#include "exporter/common/ExportOptions.h"
#include "exporter/common/UnitScale.h"
#include "exporter/shapes/ShapeExporter.h"
#include "exporter/shapesfile/ShapeRecordWriters.h"
#include "exporter/shapesfile/ShapesFileWriter.h"
#include "files/FileSystem.h"
#include "files/NativeFileLoader.h"
#include "files/ProtectionKeyTable.h"
#include "geometry/BoundingSphere.h"
#include "geometry/IndexedTriangleSet.h"
#include "geometry/TriangleMeshBuilder.h"

using namespace k7r;

namespace {

// 1000 x 500 quads around a torus: 1,000,000 triangles over 500,000 points.
constexpr int majorSegments = 1000;
constexpr int minorSegments = 500;
// Rounds of each export and its floor.
constexpr int rounds = 5;
const char* const peakFlag = "--k7r-export-peak";
const char* const binaryPeakFlag = "--k7r-binary-export-peak";
const std::string keyTablePath = std::string(K7R_SOURCE_DIR) + "/files/K7RExporter.keys";
const char* const flags[] = {"-shap", "-n", "-uvs", "-sw"};

// A lambert whose normalCamera a bump node feeds, and its shading group.
const char* const shadingScene = R"({"format": 1, "sceneName": "C:/scenes/bench.mb",
  "nodes": [{"type": "lambert", "name": "skinShader"}, {"type": "bump2d", "name": "skinBump"},
            {"type": "shadingEngine", "name": "skinSG"}],
  "connections": [["skinShader.outColor", "skinSG.surfaceShader"],
                  ["skinBump.outNormal", "skinShader.normalCamera"]]})";

k7r_standin::MeshSpec torus()
{
    k7r_standin::MeshSpec mesh;
    mesh.name = "body";
    const double twoPi = 6.283185307179586;
    const int n = majorSegments;
    const int m = minorSegments;
    for (int i = 0; i < n; ++i) {
        const double a = twoPi * i / n;
        for (int j = 0; j < m; ++j) {
            const double b = twoPi * j / m;
            const std::array<double, 3> normal = {std::cos(a) * std::cos(b),
                                                  std::sin(a) * std::cos(b), std::sin(b)};
            mesh.normals.push_back(normal);
            mesh.points.push_back({std::cos(a) * 300.0 + 100.0 * normal[0],
                                   std::sin(a) * 300.0 + 100.0 * normal[1], 100.0 * normal[2]});
            // Four influences whose shares move around the ring.
            const double t = static_cast<double>(i) / n;
            mesh.weights.insert(mesh.weights.end(), {0.4 + 0.1 * t, 0.3, 0.2 - 0.1 * t, 0.1});
        }
    }
    // The UV grid has a seam: (n + 1) x (m + 1) pairs.
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= m; ++j)
            mesh.uvs.push_back({static_cast<double>(i) / n, static_cast<double>(j) / m});
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            mesh.polygonSizes.push_back(4);
            for (const auto& c : corners) {
                const int vertex = (c[0] % n) * m + (c[1] % m);
                mesh.polygonVertices.push_back(vertex);
                mesh.normalIds.push_back(vertex);
                mesh.uvIds.push_back(c[0] * (m + 1) + c[1]);
            }
        }
    }
    mesh.shadingGroup = "skinSG";
    mesh.influences = 4;
    mesh.envelope = 1.0;
    return mesh;
}

void buildScene()
{
    std::string error;
    if (!k7r_standin::loadSceneText(shadingScene, "bench.json", error) ||
        !k7r_standin::addMesh(torus(), error)) {
        std::fprintf(stderr, "export_bench: %s\n", error.c_str());
        std::exit(2);
    }
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

template <typename Work>
double timed(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return seconds(std::chrono::steady_clock::now() - start);
}

// One export through the command, into a fresh temporary folder; with
// `binary` the shapes go to the external shapes file.
double runCommand(bool binary = false)
{
    char folder[] = "/tmp/k7r-export-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        std::exit(2);
    std::vector<std::string> words(std::begin(flags), std::end(flags));
    if (binary)
        words.push_back("-bin");
    words.push_back("-f");
    words.push_back(std::string("Z:") + folder + "/bench.xml");
    const MArgList args = k7r_standin::makeArgList(words);
    MStatus status;
    const double time = timed([&] {
        K7RExporter command;
        status = command.doIt(args);
    });
    std::filesystem::remove_all(folder);
    if (status != MS::kSuccess) {
        std::fprintf(stderr, "export_bench: the export failed\n");
        std::exit(2);
    }
    return time;
}

MObject meshNode()
{
    for (MItDependencyNodes it; !it.isDone(); it.next()) {
        if (it.item().apiType() == MFn::kMesh)
            return it.item();
    }
    return MObject();
}

struct Stages {
    double extraction = 0, tangents = 0, weld = 0, build = 0, optimise = 0, sphere = 0, xml = 0;
    // Binary export: building the record, and enciphering and writing the file.
    double record = 0, file = 0;
    uint32_t recordBytes = 0;
    double total() const { return extraction + tangents + weld + build + optimise + sphere + xml; }
    double binaryTotal() const
    {
        return extraction + tangents + weld + build + optimise + sphere + record + file;
    }
};

// The set as a record of the external shapes file, enciphered and written to
// a temporary file through the file layer, as the command does.
void runRecordStages(const IndexedTriangleSet& set, const float center[3], float radius,
                     Stages& stages)
{
    ShapeRecordList records;
    stages.record = timed([&] {
        ShapeRecord record;
        record.type = writeMeshRecord("bodyShape", 1, center, radius, set, record.data, record.size);
        stages.recordBytes = record.size;
        records.push_back(std::move(record));
    });
    char folder[] = "/tmp/k7r-export-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        std::exit(2);
    stages.file = timed([&] {
        ShapesFileWriter writer(locateOutput(std::string("Z:") + folder + "/bench.xml"), records);
        std::ostringstream document;
        if (!writer.write(document))
            std::fprintf(stderr, "export_bench: the shapes file could not be written\n");
    });
    std::filesystem::remove_all(folder);
}

// The stages of the mesh's export one by one, through the writer's own
// pieces; `corners` receives the builder's corners before welding.
Stages runStages(std::vector<BuilderVertex>& corners, size_t& floatsWritten)
{
    ExportOptions options;
    options.shapes = options.normals = options.textureCoords = options.skinWeights = true;
    const ExportContext context(options, userUnitScale());
    ShapeExporter writer(context);
    MFnMesh mesh(meshNode());
    MFnSkinCluster skinCluster;
    const bool skinned = findSkinCluster(mesh, skinCluster);
    Stages stages;
    // The writer reads with the envelope at 0; the bench mesh has no
    // deformed points, so the reading is the same. Every corner, kept loose,
    // for the floor; then, timed, as the command reads them: grouped as they
    // come, with their tangents.
    TriangleMeshBuilder loose;
    loose.init();
    writer.readMeshCorners(mesh, skinCluster, skinned, loose);
    corners.swap(loose.vertices);
    loose.release();
    TriangleMeshBuilder builder;
    builder.init(true);
    stages.extraction = timed([&] { writer.readMeshCorners(mesh, skinCluster, skinned, builder); });
    stages.tangents = timed([&] { builder.computeTangents(); });
    stages.weld = timed([&] { builder.weldVertices(); });
    std::unique_ptr<IndexedTriangleSet> set;
    stages.build = timed([&] {
        set.reset(builder.buildIndexedTriangleSet());
        builder.release();
    });
    stages.optimise = timed([&] { set->optimize(); });
    float center[3] = {};
    float radius = 0;
    stages.sphere = timed([&] {
        std::unique_ptr<BoundingSphere> sphere(set->computeBoundingSphere());
        center[0] = sphere->center.x;
        center[1] = sphere->center.y;
        center[2] = sphere->center.z;
        radius = sphere->radius;
    });
    std::ostringstream text;
    stages.xml = timed([&] { set->writeXml("bodyShape", 1, center, radius, text); });
    runRecordStages(*set, center, radius, stages);
    floatsWritten = 12 * static_cast<size_t>(set->numVertices) + 4;
    std::printf("set: %u vertices, %u triangles, flags 0x%x; XML %.0f MiB\n", set->numVertices,
                set->numIndices / 3, set->flags, static_cast<double>(text.tellp()) / (1 << 20));
    return stages;
}

// What a corner exports, packed: position, normal, UV, four weights, four
// bone bytes.
struct PackedCorner {
    float values[12];
    uint8_t bones[4];
};

std::vector<PackedCorner> packCorners(const std::vector<BuilderVertex>& corners)
{
    std::vector<PackedCorner> packed(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const BuilderVertex& c = corners[i];
        float* v = packed[i].values;
        std::copy(c.position, c.position + 3, v);
        std::copy(c.normal, c.normal + 3, v + 3);
        std::copy(c.uv[0], c.uv[0] + 2, v + 6);
        std::copy(c.weights, c.weights + 4, v + 8);
        std::copy(c.boneIndices, c.boneIndices + 4, packed[i].bones);
    }
    return packed;
}

// The floor of one export, in parts.
struct FloorTimes {
    double mesh = 0;  // meshoptimizer's remap, vertex buffer remap and cache optimisation
    double text = 0;  // std::to_chars of as many floats as the XML writes
};

// meshoptimizer's remap, vertex buffer remap and cache optimisation of the
// packed corners, and std::to_chars of floatsWritten of their floats.
FloorTimes runFloor(const std::vector<PackedCorner>& packed, size_t floatsWritten)
{
    std::vector<unsigned> remap(packed.size());
    std::vector<unsigned> indices(packed.size());
    std::vector<PackedCorner> vertices;
    size_t vertexCount = 0;
    FloorTimes times;
    times.mesh = timed([&] {
        vertexCount = meshopt_generateVertexRemap(remap.data(), nullptr, packed.size(),
                                                  packed.data(), packed.size(), sizeof(PackedCorner));
        vertices.resize(vertexCount);
        meshopt_remapVertexBuffer(vertices.data(), packed.data(), packed.size(),
                                  sizeof(PackedCorner), remap.data());
        meshopt_optimizeVertexCache(indices.data(), remap.data(), remap.size(), vertexCount);
    });
    // The floats of the remapped vertices, over again until as many were
    // formatted as the XML holds.
    std::vector<char> buffer(32 * 4096);
    size_t formatted = 0;
    times.text = timed([&] {
        char* at = buffer.data();
        for (size_t k = 0; k < floatsWritten; ++k) {
            const float value = vertices[(k / 12) % vertexCount].values[k % 12];
            at = std::to_chars(at, at + 32, static_cast<double>(value), std::chars_format::general, 6).ptr;
            *at++ = ' ';
            if (at > buffer.data() + buffer.size() - 64) {
                formatted += static_cast<size_t>(at - buffer.data());
                at = buffer.data();
            }
        }
        formatted += static_cast<size_t>(at - buffer.data());
    });
    benchmark::DoNotOptimize(formatted);
    return times;
}

// nettle's Salsa20 over as many bytes as the record holds.
double nettleSeconds(uint32_t bytes)
{
    std::vector<uint8_t> plain(bytes, 0x5A), cipher(bytes);
    const uint8_t key[32] = {1, 2, 3};
    const uint8_t nonce[8] = {4, 5};
    salsa20_ctx context;
    salsa20_256_set_key(&context, key);
    salsa20_set_nonce(&context, nonce);
    return timed([&] { salsa20_crypt(&context, bytes, cipher.data(), plain.data()); });
}

// Peak resident memory of one export in a fresh process (scene included), in
// MiB, or a negative value when the child failed.
double exportPeakMiB(const char* self, const char* flag)
{
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", self, flag, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports this child's own peak (getrusage would give the largest
    // of every child so far).
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void printSeconds(const char* what, const std::vector<double>& times)
{
    const Spread s = spreadOf(times);
    std::printf("%s: min %.3f s, median %.3f s, max %.3f s\n", what, s.min, s.median, s.max);
}

// The ratio of each round's export to its floor; prints their spread and
// returns the median.
double ratioMedian(const char* what, const std::vector<double>& exports,
                   const std::vector<double>& floors)
{
    std::vector<double> ratios(exports.size());
    for (size_t r = 0; r < exports.size(); ++r)
        ratios[r] = exports[r] / floors[r];
    const Spread s = spreadOf(ratios);
    std::printf("%s ratios over %zu rounds: min %.2f, median %.2f, max %.2f\n", what,
                ratios.size(), s.min, s.median, s.max);
    return s.median;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv(protectionKeyTableVariable, keyTablePath.c_str(), 1);
    if (argc == 2 && (std::strcmp(argv[1], peakFlag) == 0 || std::strcmp(argv[1], binaryPeakFlag) == 0)) {
        buildScene();
        runCommand(std::strcmp(argv[1], binaryPeakFlag) == 0);
        return 0;
    }
    // The record stages write through the file layer as the command does: a
    // loader of the local disk, as every export registers one.
    fileSystem.addLoader(new NativeFileLoader("", 10));
    std::string keyError;
    if (!loadProtectionKeyTable(keyError)) {
        std::fprintf(stderr, "export_bench: %s\n", keyError.c_str());
        return 2;
    }
    // The peaks first, while this process is small: a child's peak also
    // counts the pages it shared with its parent until it replaced itself.
    const double binaryPeak = exportPeakMiB(argv[0], binaryPeakFlag);
    const double peak = exportPeakMiB(argv[0], peakFlag);
    const double setup = timed(buildScene);
    std::printf("scene: %d x %d quads, built in %.2f s\n", majorSegments, minorSegments, setup);

    std::vector<PackedCorner> packed;
    size_t floatsWritten = 0;
    uint32_t recordBytes = 0;
    {
        std::vector<BuilderVertex> corners;
        const Stages stages = runStages(corners, floatsWritten);
        recordBytes = stages.recordBytes;
        packed = packCorners(corners);
        std::printf("stages: extraction %.3f s, tangents %.3f s, weld %.3f s, build %.3f s, "
                    "optimise %.3f s, sphere %.3f s, XML %.3f s; sum %.3f s\n",
                    stages.extraction, stages.tangents, stages.weld, stages.build,
                    stages.optimise, stages.sphere, stages.xml, stages.total());
        std::printf("binary stages: record %.3f s (%u bytes), encipher and write %.3f s; sum "
                    "with the mesh stages %.3f s\n",
                    stages.record, stages.recordBytes, stages.file, stages.binaryTotal());
    }

    // Each round: the inline export and its floor, then the binary export
    // and its floor, so that each pair sees about the same machine load.
    std::vector<double> inlineTimes, inlineFloors, meshFloors, textFloors;
    std::vector<double> binaryTimes, binaryFloors, binaryMeshFloors, cipherFloors;
    for (int round = 0; round < rounds; ++round) {
        inlineTimes.push_back(runCommand());
        const FloorTimes floor = runFloor(packed, floatsWritten);
        meshFloors.push_back(floor.mesh);
        textFloors.push_back(floor.text);
        inlineFloors.push_back(floor.mesh + floor.text);
        binaryTimes.push_back(runCommand(true));
        const FloorTimes meshFloor = runFloor(packed, 0);
        const double cipher = nettleSeconds(recordBytes);
        binaryMeshFloors.push_back(meshFloor.mesh);
        cipherFloors.push_back(cipher);
        binaryFloors.push_back(meshFloor.mesh + cipher);
    }

    std::printf("%d rounds (minimum, median, maximum):\n", rounds);
    std::printf("inline export (K7RExporter %s %s %s %s), limit 6 s:\n", flags[0], flags[1],
                flags[2], flags[3]);
    printSeconds("  export", inlineTimes);
    printSeconds("  floor", inlineFloors);
    printSeconds("    meshoptimizer remap + cache", meshFloors);
    printSeconds("    to_chars of the XML's floats", textFloors);
    std::printf("binary export (the same with -bin), limit 4 s:\n");
    printSeconds("  export", binaryTimes);
    printSeconds("  floor", binaryFloors);
    printSeconds("    meshoptimizer remap + cache", binaryMeshFloors);
    printSeconds("    nettle Salsa20 over the record", cipherFloors);
    const double inlineRatio = ratioMedian("inline export/floor", inlineTimes, inlineFloors);
    const double binaryRatio = ratioMedian("binary export/floor", binaryTimes, binaryFloors);

    if (peak < 0.0 || binaryPeak < 0.0) {
        std::printf("peak memory of one export: not measured (child failed)\n");
    } else {
        std::printf("peak memory of one export: %.0f MiB (limit 1024 MiB)\n", peak);
        std::printf("peak memory of one binary export: %.0f MiB (limit 1024 MiB)\n", binaryPeak);
    }
    std::printf("inline export/floor time ratio: %.2f\n", inlineRatio);
    std::printf("binary export/floor time ratio: %.2f\n", binaryRatio);
    return 0;
}
