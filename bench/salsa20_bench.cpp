// Throughput of the enciphering filter against nettle's and libsodium's
// Salsa20 on the same data: 64 MiB in calls of 1 MiB. The filter runs once
// per path this processor can execute (portable, SSE2, AVX2; the widest is
// the one the product uses). Prints the ratios (above 1 means the filter is
// faster).
#include "files/ProtectionKeyTable.h"
#include "files/Salsa20Path.h"
#include "files/UGCProtection.h"
#include "support/MemoryFile.h"

#include <k7r_standin/Win32StandIn.h>

#include <nettle/salsa20.h>
#include <sodium.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace k7r;

namespace {

constexpr std::size_t totalBytes = 64u << 20;
constexpr std::size_t callBytes = 1u << 20;

std::vector<uint8_t> randomBytes(std::size_t count)
{
    std::mt19937 random(42);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

// The data every benchmark enciphers, made once: generating 64 MiB takes
// longer than enciphering it.
const std::vector<uint8_t>& benchData()
{
    static const std::vector<uint8_t> data = randomBytes(totalBytes);
    return data;
}

// A throwaway random table, so the bench needs no installed key file.
bool loadBenchKeyTable()
{
    char path[] = "/tmp/k7r-bench-keys-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return false;
    close(fd);
    const std::vector<uint8_t> table = randomBytes(protectionKeyTableBytes);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(table.data()), table.size());
    std::string error;
    const bool ok = loadProtectionKeyTableFile(k7r_standin::toWindowsPath(path).c_str(), error);
    std::remove(path);
    if (!ok)
        std::fprintf(stderr, "%s\n", error.c_str());
    return ok;
}

void filterWrite(benchmark::State& state, Salsa20Path path)
{
    if (!useSalsa20Path(path)) {
        state.SkipWithError("the path does not run on this processor");
        return;
    }
    const std::vector<uint8_t>& data = benchData();
    for (auto _ : state) {
        // Discards what is written, like a very fast disk.
        MemoryFile sink;
        sink.discardWrites = true;
        UGCProtection filter(1, 7, &sink, false);
        for (std::size_t offset = 0; offset < totalBytes; offset += callBytes)
            filter.write(data.data() + offset, callBytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes));
}

void nettleCrypt(benchmark::State& state)
{
    const std::vector<uint8_t>& data = benchData();
    std::vector<uint8_t> out(callBytes);
    const std::vector<uint8_t> key = randomBytes(SALSA20_256_KEY_SIZE);
    const uint8_t nonce[SALSA20_NONCE_SIZE] = {};
    for (auto _ : state) {
        salsa20_ctx context;
        salsa20_256_set_key(&context, key.data());
        salsa20_set_nonce(&context, nonce);
        for (std::size_t offset = 0; offset < totalBytes; offset += callBytes) {
            salsa20_crypt(&context, callBytes, out.data(), data.data() + offset);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes));
}

// libsodium's Salsa20, which processes several blocks at once with SIMD: the
// target. Each call starts at the next block, as the filter's calls do.
void sodiumXor(benchmark::State& state)
{
    const std::vector<uint8_t>& data = benchData();
    std::vector<uint8_t> out(callBytes);
    const std::vector<uint8_t> key = randomBytes(crypto_stream_salsa20_KEYBYTES);
    const uint8_t nonce[crypto_stream_salsa20_NONCEBYTES] = {};
    for (auto _ : state) {
        uint64_t block = 0;
        for (std::size_t offset = 0; offset < totalBytes; offset += callBytes) {
            crypto_stream_salsa20_xor_ic(out.data(), data.data() + offset, callBytes, nonce, block,
                                         key.data());
            block += callBytes / 64;
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes));
}

std::string filterName(Salsa20Path path)
{
    return std::string("UGCProtection_write_64MiB_") + salsa20PathName(path);
}

// Five repetitions each; the ratio uses the fastest of each, so a burst of
// load on the machine during one repetition does not decide it.
void registerFilterBenchmarks()
{
    for (Salsa20Path path : salsa20Paths)
        if (salsa20PathRuns(path))
            benchmark::RegisterBenchmark(filterName(path).c_str(), filterWrite, path)
                ->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5);
}
BENCHMARK(nettleCrypt)->Name("nettle_salsa20_crypt_64MiB")->Unit(benchmark::kMillisecond)
    ->Iterations(8)->Repetitions(5);
BENCHMARK(sodiumXor)->Name("libsodium_salsa20_xor_64MiB")->Unit(benchmark::kMillisecond)
    ->Iterations(8)->Repetitions(5);

// Keeps the fastest time per iteration of each benchmark for the ratio line.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            const auto found = seconds.find(name);
            if (found == seconds.end() || time < found->second)
                seconds[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!loadBenchKeyTable() || sodium_init() < 0)
        return 1;
    const Salsa20Path productPath = activeSalsa20Path();
    registerFilterBenchmarks();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double nettle = reporter.seconds["nettle_salsa20_crypt_64MiB"];
    const double sodium = reporter.seconds["libsodium_salsa20_xor_64MiB"];
    for (Salsa20Path path : salsa20Paths) {
        const double ours = reporter.seconds[filterName(path)];
        if (ours <= 0)
            continue;
        const char* name = salsa20PathName(path);
        const char* used = path == productPath ? " (used)" : "";
        if (nettle > 0)
            std::printf("ratio UGCProtection::write [%s%s] / nettle salsa20_crypt throughput: %.2fx\n", name, used,
                        nettle / ours);
        if (sodium > 0)
            std::printf("ratio UGCProtection::write [%s%s] / libsodium salsa20_xor throughput: %.2fx\n", name, used,
                        sodium / ours);
    }
    benchmark::Shutdown();
    return 0;
}
