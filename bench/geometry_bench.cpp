// Geometry speed on meshes of about a million triangles, measured against
// well-known baselines in the same run: the vertex-cache optimisation
// against meshoptimizer, the bounding sphere against a one-pass bounding box.
// After Google Benchmark's table a summary compares optimise with
// meshoptimizer doing the same work (cache order, then vertices renumbered by
// first use and moved) and the triangle orders alone, gives the cache
// efficiency (ACMR, 16-entry FIFO)
// of both outputs and the peak memory of a whole build-optimise-bound
// pipeline, run in a fresh process.

#include <benchmark/benchmark.h>
#include <meshoptimizer.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "geometry/BoundingSphere.h"
#include "geometry/IndexedTriangleSet.h"
#include "geometry/SmallestEnclosingSphere.h"
#include "geometry/TriangleMeshBuilder.h"
#include "geometry/VertexCacheOptimizer.h"

using namespace k7r;

namespace {

// 708 x 708 quads: 1,002,528 triangles.
constexpr uint32_t gridSide = 708;
const char* const pipelineFlag = "--k7r-pipeline-peak";

// A flat grid whose triangles are shuffled and whose corners are rotated
// (winding kept): the worst input order for a cache.
std::unique_ptr<IndexedTriangleSet> shuffledGrid()
{
    const uint32_t stride = gridSide + 1;
    std::vector<uint32_t> indices;
    indices.reserve(6 * static_cast<size_t>(gridSide) * gridSide);
    for (uint32_t y = 0; y < gridSide; ++y) {
        for (uint32_t x = 0; x < gridSide; ++x) {
            const uint32_t a = y * stride + x;
            indices.insert(indices.end(), {a, a + 1, a + stride, a + 1, a + stride + 1, a + stride});
        }
    }
    std::mt19937 random(2024);
    const size_t triangles = indices.size() / 3;
    std::vector<uint32_t> order(triangles);
    for (uint32_t t = 0; t < triangles; ++t)
        order[t] = t;
    std::shuffle(order.begin(), order.end(), random);
    auto set = std::make_unique<IndexedTriangleSet>();
    set->allocate(stride * stride, VertexAttribute::normal);
    for (uint32_t v = 0; v < stride * stride; ++v) {
        const float p[3] = {static_cast<float>(v % stride), static_cast<float>(v / stride), 0.0f};
        std::copy(p, p + 3, set->positions + 3 * v);
        const float n[3] = {0.0f, 0.0f, 1.0f};
        std::copy(n, n + 3, set->normals + 3 * v);
    }
    set->allocateIndices(static_cast<uint32_t>(indices.size()), set->hasWideIndices());
    uint32_t* out = set->indices32();
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t rotation = random() % 3;
        for (uint32_t k = 0; k < 3; ++k)
            *out++ = indices[3 * static_cast<size_t>(order[t]) + (k + rotation) % 3];
    }
    set->allocateSubsets(1);
    set->subsets[0]->numIndices = set->numIndices;
    set->subsets[0]->numVertices = set->numVertices;
    return set;
}

// A torus given as loose corners, as a host mesh reaches the builder: seam
// corners share positions and normals exactly and weld, texture coordinates
// split along the seam.
void fillTorusBuilder(TriangleMeshBuilder& builder)
{
    const uint32_t n = gridSide;
    const float twoPi = 6.2831853f;
    builder.init();
    builder.reserveTriangles(2 * n * n);
    builder.vertices.reserve(6 * static_cast<size_t>(n) * n);
    auto corner = [&](uint32_t i, uint32_t j) {
        const float a = twoPi * static_cast<float>(i % n) / static_cast<float>(n);
        const float b = twoPi * static_cast<float>(j % n) / static_cast<float>(n);
        BuilderVertex v;
        v.normal[0] = std::cos(a) * std::cos(b);
        v.normal[1] = std::sin(a) * std::cos(b);
        v.normal[2] = std::sin(b);
        v.position[0] = std::cos(a) * 3.0f + v.normal[0];
        v.position[1] = std::sin(a) * 3.0f + v.normal[1];
        v.position[2] = v.normal[2];
        v.uv[0][0] = static_cast<float>(i) / static_cast<float>(n);
        v.uv[0][1] = static_cast<float>(j) / static_cast<float>(n);
        builder.addVertex(v);
    };
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t j = 0; j < n; ++j) {
            const uint32_t quad[6][2] = {{i, j}, {i + 1, j}, {i, j + 1},
                                         {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            for (uint32_t t = 0; t < 2; ++t) {
                BuilderTriangle triangle;
                for (uint32_t k = 0; k < 3; ++k) {
                    triangle.indices[k] = static_cast<uint32_t>(builder.vertices.size());
                    corner(quad[3 * t + k][0], quad[3 * t + k][1]);
                }
                builder.addTriangle(triangle);
            }
        }
    }
    builder.setFlags(VertexAttribute::normal | VertexAttribute::uv0 | VertexAttribute::tangent);
}

struct Meshes {
    std::unique_ptr<IndexedTriangleSet> grid;
    std::unique_ptr<IndexedTriangleSet> torus;
    TriangleMeshBuilder torusCorners;  // before welding
    TriangleMeshBuilder torusWelded;   // after welding, before building
};

Meshes& meshes()
{
    static Meshes* all = [] {
        Meshes* m = new Meshes();
        m->grid = shuffledGrid();
        fillTorusBuilder(m->torusCorners);
        m->torusWelded.vertices = m->torusCorners.vertices;
        m->torusWelded.triangles = m->torusCorners.triangles;
        m->torusWelded.flags = m->torusCorners.flags;
        m->torusWelded.weldVertices();
        TriangleMeshBuilder copy = m->torusWelded;
        m->torus.reset(copy.buildIndexedTriangleSet());
        return m;
    }();
    return *all;
}

const IndexedTriangleSet& meshByIndex(int64_t which)
{
    return which == 0 ? *meshes().grid : *meshes().torus;
}

std::vector<uint32_t> indicesOf(const IndexedTriangleSet& set)
{
    std::vector<uint32_t> result(set.numIndices);
    for (uint32_t i = 0; i < set.numIndices; ++i)
        result[i] = set.index(i);
    return result;
}

void BM_Optimize(benchmark::State& state)
{
    const IndexedTriangleSet& source = meshByIndex(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<IndexedTriangleSet> set(source.clone());
        state.ResumeTiming();
        set->optimize();
        benchmark::DoNotOptimize(set->indices);
    }
    state.SetLabel(state.range(0) == 0 ? "shuffled grid" : "torus");
}
BENCHMARK(BM_Optimize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_MeshoptOptimizeVertexCache(benchmark::State& state)
{
    const IndexedTriangleSet& source = meshByIndex(state.range(0));
    const std::vector<uint32_t> input = indicesOf(source);
    std::vector<uint32_t> output(input.size());
    for (auto _ : state) {
        meshopt_optimizeVertexCache(output.data(), input.data(), input.size(), source.numVertices);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetLabel(state.range(0) == 0 ? "shuffled grid" : "torus");
}
BENCHMARK(BM_MeshoptOptimizeVertexCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_WeldVertices(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TriangleMeshBuilder builder = meshes().torusCorners;
        state.ResumeTiming();
        builder.weldVertices();
        benchmark::DoNotOptimize(builder.vertices.data());
    }
    state.SetLabel("3M corners");
}
BENCHMARK(BM_WeldVertices)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BuildIndexedTriangleSet(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TriangleMeshBuilder builder = meshes().torusWelded;
        state.ResumeTiming();
        std::unique_ptr<IndexedTriangleSet> set(builder.buildIndexedTriangleSet());
        benchmark::DoNotOptimize(set->indices);
    }
}
BENCHMARK(BM_BuildIndexedTriangleSet)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ComputeTangents(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TriangleMeshBuilder builder = meshes().torusCorners;
        state.ResumeTiming();
        builder.computeTangents();
        benchmark::DoNotOptimize(builder.vertices.data());
    }
    state.SetLabel("3M corners");
}
BENCHMARK(BM_ComputeTangents)->Unit(benchmark::kMillisecond)->Iterations(2);

// One million points: the grid's vertices and the torus's, in set order.
std::vector<float> millionPoints()
{
    const IndexedTriangleSet& torus = *meshes().torus;
    const IndexedTriangleSet& grid = *meshes().grid;
    std::vector<float> points(torus.positions, torus.positions + 3 * static_cast<size_t>(torus.numVertices));
    points.insert(points.end(), grid.positions, grid.positions + 3 * static_cast<size_t>(grid.numVertices));
    points.resize(3 * 1000000);
    return points;
}

void BM_CreateBoundingSphere(benchmark::State& state)
{
    const std::vector<float> points = millionPoints();
    for (auto _ : state) {
        std::unique_ptr<BoundingSphere> sphere(createBoundingSphere(points.data(), 1000000));
        benchmark::DoNotOptimize(sphere->radius);
    }
}
BENCHMARK(BM_CreateBoundingSphere)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor for any bound over the same points: one pass for a box.
void BM_BoundingBoxFloor(benchmark::State& state)
{
    const std::vector<float> points = millionPoints();
    for (auto _ : state) {
        float lo[3] = {points[0], points[1], points[2]};
        float hi[3] = {points[0], points[1], points[2]};
        for (size_t i = 0; i < points.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], points[i + k]);
                hi[k] = std::max(hi[k], points[i + k]);
            }
        }
        benchmark::DoNotOptimize(lo);
        benchmark::DoNotOptimize(hi);
    }
}
BENCHMARK(BM_BoundingBoxFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// Average cache misses per triangle for a 16-entry first-in first-out cache.
double fifoAcmr(const std::vector<uint32_t>& indices, uint32_t vertexCount)
{
    const uint32_t cacheSize = 16;
    std::vector<uint64_t> insertedAt(vertexCount, 0);
    uint64_t misses = 0;
    for (uint32_t v : indices) {
        // insertedAt holds the miss count after the vertex entered (0: never).
        if (insertedAt[v] == 0 || misses - insertedAt[v] + 1 > cacheSize) {
            ++misses;
            insertedAt[v] = misses;
        }
    }
    return static_cast<double>(misses) / static_cast<double>(indices.size() / 3);
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Rounds of the direct comparison. The machine's load varies from run to run,
// so each side keeps its best time over rounds that alternate between them.
constexpr int comparisonRounds = 7;

// One attribute array of a set: its data and the bytes of one vertex's
// element.
struct AttributeStream {
    const void* data;
    size_t elementBytes;
};

std::vector<AttributeStream> attributeStreams(const IndexedTriangleSet& set)
{
    const AttributeStream all[] = {
        {set.positions, 12}, {set.uv0, 8},     {set.uv1, 8},          {set.uv2, 8},
        {set.uv3, 8},        {set.normals, 12}, {set.colors, 16},     {set.blendWeights, 16},
        {set.blendIndices, 4}};
    std::vector<AttributeStream> present;
    for (const AttributeStream& stream : all) {
        if (stream.data != nullptr)
            present.push_back(stream);
    }
    return present;
}

// meshoptimizer doing what optimize does: the cache order, then vertices
// renumbered by first use and every attribute array moved to the new
// numbers (its vertex fetch optimisation, stream by stream).
void meshoptimizerOptimize(const IndexedTriangleSet& source, const std::vector<uint32_t>& input,
                           std::vector<uint32_t>& output)
{
    const size_t vertexCount = source.numVertices;
    meshopt_optimizeVertexCache(output.data(), input.data(), input.size(), vertexCount);
    std::vector<uint32_t> remap(vertexCount);
    meshopt_optimizeVertexFetchRemap(remap.data(), output.data(), output.size(), vertexCount);
    meshopt_remapIndexBuffer(output.data(), output.data(), output.size(), remap.data());
    std::vector<unsigned char> moved;
    for (const AttributeStream& stream : attributeStreams(source)) {
        moved.resize(vertexCount * stream.elementBytes);
        meshopt_remapVertexBuffer(moved.data(), stream.data, vertexCount, stream.elementBytes,
                                  remap.data());
        benchmark::DoNotOptimize(moved.data());
    }
}

template <typename Clock>
double secondsSince(typename Clock::time_point start)
{
    return seconds(Clock::now() - start);
}

// Best of comparisonRounds of optimize and of meshoptimizer doing the same
// work on one mesh, and of the triangle orders alone; prints two lines and
// returns the whole optimisation's time over meshoptimizer's.
double compareOnMesh(const char* name, const IndexedTriangleSet& source)
{
    using Clock = std::chrono::steady_clock;
    double ours = 1e30, theirs = 1e30, ourOrder = 1e30, theirOrder = 1e30;
    std::vector<uint32_t> ourOutput;
    const std::vector<uint32_t> input = indicesOf(source);
    std::vector<uint32_t> theirOutput(input.size());
    std::vector<uint32_t> orderOutput(input.size());
    const uint32_t triangles = source.numIndices / 3;
    for (int round = 0; round < comparisonRounds; ++round) {
        std::unique_ptr<IndexedTriangleSet> set(source.clone());
        auto start = Clock::now();
        set->optimize();
        ours = std::min(ours, secondsSince<Clock>(start));
        ourOutput = indicesOf(*set);
        start = Clock::now();
        meshoptimizerOptimize(source, input, theirOutput);
        theirs = std::min(theirs, secondsSince<Clock>(start));
        start = Clock::now();
        optimizeVertexCache(triangles, 0, source.numVertices, input.data(), orderOutput.data());
        ourOrder = std::min(ourOrder, secondsSince<Clock>(start));
        start = Clock::now();
        meshopt_optimizeVertexCache(orderOutput.data(), input.data(), input.size(),
                                    source.numVertices);
        theirOrder = std::min(theirOrder, secondsSince<Clock>(start));
    }
    std::printf("%s (%u triangles): optimize %.3f s, meshoptimizer %.3f s, ratio %.2f; "
                "ACMR (FIFO 16) input %.3f, optimize %.3f, meshoptimizer %.3f\n",
                name, triangles, ours, theirs, ours / theirs,
                fifoAcmr(input, source.numVertices), fifoAcmr(ourOutput, source.numVertices),
                fifoAcmr(theirOutput, source.numVertices));
    std::printf("%s, triangle order alone: ours %.3f s, meshoptimizer %.3f s, ratio %.2f\n", name,
                ourOrder, theirOrder, ourOrder / theirOrder);
    return ours / theirs;
}

// The whole path of one exported mesh: corners, tangents, welding, set,
// optimisation, bounding sphere. Runs in a fresh process for a clean peak.
int runPipeline()
{
    TriangleMeshBuilder builder;
    fillTorusBuilder(builder);
    builder.computeTangents();
    builder.weldVertices();
    std::unique_ptr<IndexedTriangleSet> set(builder.buildIndexedTriangleSet());
    builder.release();
    set->optimize();
    std::unique_ptr<BoundingSphere> sphere(set->computeBoundingSphere());
    return sphere->radius > 0.0f ? 0 : 1;
}

// Peak resident memory of the pipeline in MiB, or a negative value when the
// child could not be run.
double pipelinePeakMiB(const char* self)
{
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", self, pipelineFlag, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1.0;
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], pipelineFlag) == 0)
        return runPipeline();
    // Measured first, while this process is small: a child's peak also
    // counts the pages it shared with its parent until it replaced itself.
    const double peak = pipelinePeakMiB(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n");
    const double gridRatio = compareOnMesh("shuffled grid", *meshes().grid);
    const double torusRatio = compareOnMesh("welded torus", *meshes().torus);
    if (peak < 0.0)
        std::printf("peak memory of the 1M-triangle pipeline: not measured (child failed)\n");
    else
        std::printf("peak memory of the 1M-triangle pipeline: %.0f MiB (limit 1024 MiB)\n", peak);
    // The summary takes the slower of the two meshes.
    std::printf("optimize/meshoptimizer time ratio: %.2f\n", std::max(gridRatio, torusRatio));
    return 0;
}
