// k7rhost's own logic: options, word splitting, message printing, the
// module's life cycle and the exit status. Uses a small test module with
// the commands k7rEcho (shows its arguments), k7rFail (one message of each
// kind, then kFailure) and k7rThrow.
#include "support/DocumentedFlags.h"
#include "support/HostRunner.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using k7r_test::HostResult;
using k7r_test::runHost;
using Lines = std::vector<std::string>;

const std::string kTestModule = std::string(K7R_BINARY_DIR) + "/lib/k7rhost_testmodule.so";

HostResult runWithTestModule(std::vector<std::string> arguments,
                             const std::string& workingDirectory = std::string()) {
    arguments.insert(arguments.begin(), {"--plugin", kTestModule});
    return runHost(arguments, workingDirectory);
}

void copyFile(const std::string& from, const std::string& to) {
    k7r_test::writeFileText(to, k7r_test::readFileText(from));
    chmod(to.c_str(), 0755);
}

TEST(K7rHost, HelpDocumentsUsageAndExitStatus) {
    const HostResult result = runHost({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* text : {"Usage: k7rhost [--scene FILE] [--plugin MODULE] [--check-faults] COMMAND...",
                             "../lib/K7RExporter.so", "initializePlugin", "uninitializePlugin",
                             "dlclose", "Warning: ", "Error: ", "Exit status", "double quotes"}) {
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(result.err, "");
}

// The help lists the K7RExporter flags one line each, as README.md's table
// does: the same names and texts in the same order.
TEST(K7rHost, HelpListsTheCommandFlagsAsTheReadmeDoes) {
    const HostResult result = runHost({"--help"});
    using Row = std::tuple<std::string, std::string, std::string>;
    std::vector<Row> help;
    static const std::regex flagLine(R"(^  (-\S+(?: PATH)?) +(-\S+(?: PATH)?) +(\S.*)$)");
    const auto list = result.out.find("K7RExporter takes these flags");
    ASSERT_NE(list, std::string::npos);
    std::istringstream out(result.out.substr(list));
    std::string line;
    std::getline(out, line);  // the rest of the introduction
    std::getline(out, line);
    std::getline(out, line);  // the empty line before the list
    std::smatch match;
    while (std::getline(out, line) && !line.empty()) {
        EXPECT_TRUE(std::regex_match(line, match, flagLine)) << line;
        help.emplace_back(match[1], match[2], match[3]);
    }
    std::vector<Row> readme;
    for (const k7r_test::DocumentedFlag& flag : k7r_test::readmeFlagTable())
        readme.emplace_back(flag.shortName, flag.longName, flag.text);
    EXPECT_EQ(readme.size(), 19u);
    EXPECT_EQ(help, readme);
}

TEST(K7rHost, UsageErrorsExitWithTwoAndRunNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--scene"},
        {"--plugin"},
        {"--bogus", "k7rEcho"},
        {"-x", "k7rEcho"},
        {"--scene", "a.json", "--scene", "b.json", "k7rEcho"},
        {"--plugin", kTestModule},                        // no command
        {"--plugin", kTestModule, "k7rEcho \"open"},      // unterminated quote
        {"--plugin", kTestModule, "k7rEcho a", "   "},    // empty command line
    };
    for (const std::vector<std::string>& arguments : cases) {
        const HostResult result = runHost(arguments);
        std::string shown;
        for (const std::string& a : arguments) shown += a + " ";
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_EQ(result.err.rfind("k7rhost: ", 0), 0u) << shown << result.err;
    }
}

TEST(K7rHost, SplitsWordsAndGroupsQuotes) {
    const HostResult result =
        runWithTestModule({"k7rEcho -f \"C:/my dir/a.xml\" \"\" x\"y z\"  \\\\srv\\a$b"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(k7r_test::splitLines(result.out),
              (Lines{"args: 5", "[-f]", "[C:/my dir/a.xml]", "[]", "[xy z]", "[\\\\srv\\a$b]"}));
    EXPECT_EQ(result.err, "");
}

TEST(K7rHost, PrintsMessagesByKindAndFailsWithOne) {
    const HostResult result = runWithTestModule({"k7rFail"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "fail: info\n");
    EXPECT_EQ(result.err, "Warning: fail: warning\nError: fail: error\n");
}

TEST(K7rHost, RunsEveryCommandInOrderAndReportsAnyFailure) {
    const HostResult result =
        runWithTestModule({"k7rEcho first", "k7rFail", "nope -x", "k7rThrow", "k7rEcho last"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(k7r_test::splitLines(result.out),
              (Lines{"args: 1", "[first]", "fail: info", "args: 1", "[last]"}));
    EXPECT_EQ(k7r_test::splitLines(result.err),
              (Lines{"Warning: fail: warning", "Error: fail: error", "Error: Unknown command: nope",
                     "Error: k7rThrow stopped by an exception: thrown on purpose"}));
}

TEST(K7rHost, SucceedsOnlyWhenEveryCommandSucceeds) {
    EXPECT_EQ(runWithTestModule({"k7rEcho a", "k7rEcho b"}).exitCode, 0);
    EXPECT_EQ(runWithTestModule({"unknownCommand"}).exitCode, 1);
}

TEST(K7rHost, ModuleThatCannotBeLoadedExitsWithTwo) {
    k7r_test::TempDir dir;
    k7r_test::writeFileText(dir.file("junk.so"), "not a module");
    for (const std::string& module : {dir.file("missing.so"), dir.file("junk.so")}) {
        const HostResult result = runHost({"--plugin", module, "k7rEcho x"});
        EXPECT_EQ(result.exitCode, 2) << module;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("cannot load the plug-in module"), std::string::npos)
            << result.err;
    }
    // A shared library without the entry points is no plug-in.
    const HostResult result =
        runHost({"--plugin", std::string(K7R_BINARY_DIR) + "/lib/libk7r_maya.so", "k7rEcho x"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("not a plug-in module"), std::string::npos) << result.err;
}

TEST(K7rHost, SceneFileErrorsExitWithTwoAndRunNothing) {
    k7r_test::TempDir dir;
    const std::string bad = dir.file("bad.json");
    k7r_test::writeFileText(bad, R"({"format": 1, "linearUnit": "furlong"})");
    const std::string missing = dir.file("missing.json");
    const std::string duplicate = dir.file("duplicate.json");
    k7r_test::writeFileText(duplicate, R"({"format": 1, "sceneName": "a", "sceneName": "b"})");
    for (const std::string& scene : {bad, missing, duplicate}) {
        const HostResult result = runWithTestModule({"--scene", scene, "k7rEcho x"});
        EXPECT_EQ(result.exitCode, 2) << scene;
        EXPECT_EQ(result.out, "") << scene;
        EXPECT_NE(result.err.find(scene), std::string::npos) << result.err;
    }
    const HostResult result = runWithTestModule({"--scene", bad, "k7rEcho x"});
    EXPECT_NE(result.err.find("$.linearUnit"), std::string::npos) << result.err;
    const HostResult twice = runWithTestModule({"--scene", duplicate, "k7rEcho x"});
    EXPECT_NE(twice.err.find(duplicate + ": $: duplicate key \"sceneName\""), std::string::npos)
        << twice.err;
}

// A scene file too large for the memory the host has left fails like any
// bad scene file: one message naming the file, exit status 2, nothing run.
TEST(K7rHost, SceneFileThatExhaustsMemoryExitsWithTwo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit leaves";
#endif
    k7r_test::TempDir dir;
    const std::string scene = dir.file("huge.json");
    // Reading and parsing a 32 MiB name takes several times that.
    const std::string name(32 << 20, 'a');
    k7r_test::writeFileText(scene, R"({"format": 1, "sceneName": ")" + name + "\"}");
    k7r_test::HostRun run;
    run.arguments = {"--plugin", kTestModule, "--scene", scene, "k7rEcho x"};
    run.memoryLimit = 96LL << 20;
    const HostResult result = k7r_test::runHost(run);
    EXPECT_EQ(result.exitCode, 2) << "signal " << result.signal << ": " << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "k7rhost: " + scene + ": $: out of memory\n");
}

TEST(K7rHost, LoadsAGoodSceneFile) {
    k7r_test::TempDir dir;
    const std::string scene = dir.file("good.json");
    k7r_test::writeFileText(scene, R"({"format": 1, "linearUnit": "m"})");
    const HostResult result = runWithTestModule({"--scene=" + scene, "k7rEcho ok"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(k7r_test::splitLines(result.out), (Lines{"args: 1", "[ok]"}));
}

// The default module is ../lib/K7RExporter.so next to the program, found
// through the program's own path, whatever the working directory; a module
// name without "/" is the file in the working directory.
TEST(K7rHost, FindsTheDefaultModuleNextToTheProgram) {
    k7r_test::TempDir dir;
    mkdir(dir.file("bin").c_str(), 0755);
    mkdir(dir.file("lib").c_str(), 0755);
    mkdir(dir.file("work").c_str(), 0755);
    copyFile(K7R_HOST_PATH, dir.file("bin/k7rhost"));
    copyFile(kTestModule, dir.file("lib/K7RExporter.so"));
    copyFile(kTestModule, dir.file("work/mine.so"));

    k7r_test::HostRun run;
    run.program = dir.file("bin/k7rhost");
    run.arguments = {"k7rEcho default"};
    run.workingDirectory = dir.file("work");
    HostResult result = k7r_test::runHost(run);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(k7r_test::splitLines(result.out), (Lines{"args: 1", "[default]"}));

    run.arguments = {"--plugin", "mine.so", "k7rEcho local"};
    result = k7r_test::runHost(run);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(k7r_test::splitLines(result.out), (Lines{"args: 1", "[local]"}));
}

TEST(K7rHost, ArgumentsAfterDoubleDashAreCommands) {
    const HostResult result = runWithTestModule({"--", "--help"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Error: Unknown command: --help\n");
}

// A fault switch that no call consults is named and fails the run with 3
// (the commands still ran); one that fired passes. HostRunner adds
// --check-faults to every run.
TEST(K7rHost, CheckFaultsNamesSwitchesThatNeverFired) {
    k7r_test::TempDir dir;
    const std::string scene = dir.file("faults.json");
    k7r_test::writeFileText(scene, R"({"format": 1, "faults": ["MItDag", "MItDag@kMesh"]})");
    const HostResult unfired = runWithTestModule({"--scene", scene, "k7rEcho a"});
    EXPECT_EQ(unfired.exitCode, 3) << unfired.err;
    EXPECT_EQ(k7r_test::splitLines(unfired.out), (Lines{"args: 1", "[a]"}));
    EXPECT_EQ(unfired.err, "k7rhost: fault switch never fired: MItDag\n"
                           "k7rhost: fault switch never fired: MItDag@kMesh\n");

    k7r_test::writeFileText(scene, R"({"format": 1, "faults": ["MItDag"]})");
    const HostResult fired = runHost({"--scene", scene, "K7RExporter -f out.xml"}, dir.path());
    EXPECT_EQ(fired.exitCode, 0) << fired.err;

    k7r_test::HostRun plain;
    plain.arguments = {"--plugin", kTestModule, "--scene", scene, "k7rEcho a"};
    plain.checkFaults = false;
    EXPECT_EQ(runHost(plain).exitCode, 0);
}

} // namespace
