// Scale of the host stand-in and the plug-in together: generated scenes are
// loaded through the stand-in's control interface and exported by the real
// K7RExporter command, run through the module as k7rhost runs it (dlopen,
// initializePlugin, the command, uninitializePlugin). Each run is a fresh
// process, so that its peak memory is its own.
//
// Scenes: flat 10k and 100k transforms, 10k and 100k connections (joints with
// a bind pose, chained by translateX), a chain of transforms 5k deep. The
// program prints the load and export times, the peak memory, the document's
// size, and the growth exponent from 10k to 100k; it ends with the limits
// this machine must meet and exits 1 when one is missed.

#include "CommandRunner.h"
#include "PluginModule.h"

#include <k7r_standin/StandIn.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef K7R_PLUGIN_PATH
#error "K7R_PLUGIN_PATH must name the plug-in module of this build"
#endif

namespace {

enum class Shape { Flat, Connections, Chain };

struct Scenario {
    const char* name;
    Shape shape;
    int size;  // transforms, connections or depth
};

// What one run measures; the child sends it to the parent through a pipe.
struct Measure {
    double loadSeconds = 0.0;
    double exportSeconds = 0.0;
    long long documentBytes = 0;
    long long sceneBytes = 0;
    int ok = 0;
};

struct Result {
    Measure best;  // the fastest run
    long peakKiB = 0;
};

std::string transform(const std::string& name, const std::string& parent, int tx) {
    std::string text = R"({"type": "transform", "name": ")" + name + '"';
    if (!parent.empty()) text += R"(, "parent": ")" + parent + '"';
    if (tx != 0) text += R"(, "attributes": {"tx": )" + std::to_string(tx) + "}";
    return text + "}";
}

// Half the connections give each joint its bind pose (an element of the one
// pose node), half chain the joints' translateX: `size` connections in all.
std::string connectionScene(int size) {
    const int joints = size / 2;
    std::string nodes = R"({"type": "dagPose", "name": "bindPose1"})";
    std::string links;
    for (int i = 0; i < joints; ++i) {
        const std::string joint = "joint" + std::to_string(i);
        nodes += R"(, {"type": "joint", "name": ")" + joint + R"("})";
        if (!links.empty()) links += ", ";
        links += "[\"" + joint + ".bindPose\", \"bindPose1.worldMatrix[" + std::to_string(i) + "]\"]";
        if (i + 1 < joints) {
            links += ", [\"" + joint + ".tx\", \"joint" + std::to_string(i + 1) + ".tx\"]";
        }
    }
    // One more pose element keeps the count even.
    links += R"(, ["joint0.bindPose", "bindPose1.members[0]"])";
    return R"({"format": 1, "nodes": [)" + nodes + R"(], "connections": [)" + links + "]}";
}

std::string sceneText(const Scenario& scenario) {
    if (scenario.shape == Shape::Connections) return connectionScene(scenario.size);
    std::string nodes;
    for (int i = 0; i < scenario.size; ++i) {
        if (i > 0) nodes += ", ";
        const std::string name = "node" + std::to_string(i);
        if (scenario.shape == Shape::Flat) {
            nodes += transform(name, "", i % 100);
        } else {
            nodes += transform(name, i == 0 ? "" : "node" + std::to_string(i - 1), 0);
        }
    }
    return R"({"format": 1, "nodes": [)" + nodes + "]}";
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// In the child: build, load, export, measure.
Measure runOnce(const Scenario& scenario, const std::string& directory) {
    Measure measure;
    const std::string text = sceneText(scenario);
    measure.sceneBytes = static_cast<long long>(text.size());
    auto start = std::chrono::steady_clock::now();
    std::string error;
    if (!k7r_standin::loadSceneText(text, scenario.name, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return measure;
    }
    measure.loadSeconds = secondsSince(start);
    if (chdir(directory.c_str()) != 0) return measure;
    PluginModule module;
    if (!module.load(K7R_PLUGIN_PATH, error) || module.initialize() != MS::kSuccess) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return measure;
    }
    start = std::chrono::steady_clock::now();
    const bool exported = runCommand({"K7RExporter", "-f", "scene.xml"});
    measure.exportSeconds = secondsSince(start);
    module.uninitialize();
    struct stat info {};
    if (exported && stat("scene.xml", &info) == 0) {
        measure.documentBytes = static_cast<long long>(info.st_size);
        measure.ok = 1;
    }
    unlink("scene.xml");
    return measure;
}

// Runs the scenario in a child process; its peak resident memory comes back
// with its exit.
bool runInChild(const Scenario& scenario, const std::string& directory, Measure& measure,
                long& peakKiB) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        const Measure result = runOnce(scenario, directory);
        const bool written = write(fds[1], &result, sizeof result) == sizeof result;
        // Straight out: the scene is not torn down, as a host would not on exit.
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    const bool read = ::read(fds[0], &measure, sizeof measure) == sizeof measure;
    close(fds[0]);
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    peakKiB = usage.ru_maxrss;
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0 && measure.ok != 0;
}

bool measureScenario(const Scenario& scenario, const std::string& directory, int runs,
                     Result& result) {
    for (int run = 0; run < runs; ++run) {
        Measure measure;
        long peakKiB = 0;
        if (!runInChild(scenario, directory, measure, peakKiB)) return false;
        const double total = measure.loadSeconds + measure.exportSeconds;
        if (run == 0 || total < result.best.loadSeconds + result.best.exportSeconds) {
            result.best = measure;
        }
        result.peakKiB = std::max(result.peakKiB, peakKiB);
    }
    return true;
}

double totalSeconds(const Result& result) {
    return result.best.loadSeconds + result.best.exportSeconds;
}

double megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// Time grows as size^exponent between the two sizes.
double growthExponent(const Result& small, const Result& large, double ratio) {
    return std::log(totalSeconds(large) / totalSeconds(small)) / std::log(ratio);
}

struct Limit {
    std::string text;
    bool met;
};

} // namespace

int main() {
    const Scenario scenarios[] = {
        {"flat 10k transforms", Shape::Flat, 10000},
        {"flat 100k transforms", Shape::Flat, 100000},
        {"10k connections", Shape::Connections, 10000},
        {"100k connections", Shape::Connections, 100000},
        {"chain 5k deep", Shape::Chain, 5000},
    };
    char pattern[] = "/tmp/k7r_scene_bench_XXXXXX";
    const char* directory = mkdtemp(pattern);
    if (directory == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    std::printf("%-22s %10s %10s %10s %12s %12s %10s\n", "scene", "load s", "export s",
                "total s", "peak RSS MB", "document MB", "RSS/doc");
    std::vector<Result> results;
    for (const Scenario& scenario : scenarios) {
        Result result;
        if (!measureScenario(scenario, directory, 3, result)) {
            std::printf("%-22s failed\n", scenario.name);
            rmdir(directory);
            return 1;
        }
        const double documentMB = megabytes(static_cast<double>(result.best.documentBytes));
        const double peakMB = result.peakKiB / 1024.0;
        std::printf("%-22s %10.3f %10.3f %10.3f %12.1f %12.1f %10.2f\n", scenario.name,
                    result.best.loadSeconds, result.best.exportSeconds, totalSeconds(result),
                    peakMB, documentMB, peakMB / documentMB);
        results.push_back(result);
    }
    rmdir(directory);

    const double flatExponent = growthExponent(results[0], results[1], 10.0);
    const double connectionExponent = growthExponent(results[2], results[3], 10.0);
    std::printf("\ngrowth exponent 10k -> 100k: transforms %.2f, connections %.2f\n",
                flatExponent, connectionExponent);
    const Result& chain = results[4];
    const double chainRatio =
        (chain.peakKiB * 1024.0) / static_cast<double>(chain.best.documentBytes);
    const std::vector<Limit> limits = {
        {"flat 100k load+export under 5 s", totalSeconds(results[1]) < 5.0},
        {"100k connections load+export under 3 s", totalSeconds(results[3]) < 3.0},
        {"chain 5k deep load+export under 3 s", totalSeconds(chain) < 3.0},
        {"chain 5k deep peak RSS under 3x the document", chainRatio < 3.0},
        {"growth exponent at most 1.2", flatExponent <= 1.2 && connectionExponent <= 1.2},
    };
    bool allMet = true;
    std::printf("\n");
    for (const Limit& limit : limits) {
        std::printf("%-50s %s\n", limit.text.c_str(), limit.met ? "met" : "MISSED");
        allMet = allMet && limit.met;
    }
    return allMet ? 0 : 1;
}
