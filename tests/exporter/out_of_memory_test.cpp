// The command under allocation failures: whatever allocation fails, the
// export fails cleanly (one error, kFailure, no document) or succeeds with a
// complete document; nothing escapes into the host.
#include "exporter/command/K7RExporter.h"

#include "support/FailingAllocations.h"
#include "support/HostMessages.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <k7r_standin/StandIn.h>
#include <k7r_standin/Win32StandIn.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace k7r;

namespace {

// A small scene: a few nested transforms with attributes to write.
std::string sceneText(int transforms)
{
    std::string nodes;
    for (int i = 0; i < transforms; ++i) {
        if (i != 0)
            nodes += ",";
        nodes += R"({"type": "transform", "name": "node)" + std::to_string(i) + R"(")";
        if (i % 4 != 0)
            nodes += R"(, "parent": "node)" + std::to_string(i - 1) + R"(")";
        nodes += R"(, "attributes": {"translate": [1, 2, 3], "rotate": [10, 0, 0]}})";
    }
    return R"({"format": 1, "sceneName": "C:/scenes/memory.mb", "nodes": [)" + nodes + "]}";
}

struct Outcome {
    MStatus status;
    // False when the armed countdown had not run out when the command returned.
    bool faultFired = false;
    std::vector<k7r_standin::Message> messages;
};

// One character with a clip that keys a rotation and a visibility, and user
// attributes of several kinds, one of them unsupported.
const char* const animatedScene = R"({"format": 1, "sceneName": "C:/scenes/memory.mb",
  "nodes": [
    {"type": "transform", "name": "door", "dynamic": [
      {"long": "locked", "type": "bool", "value": true}, {"long": "count", "type": "int"},
      {"long": "mass", "type": "double", "value": 2.5}, {"long": "mode", "type": "enum", "fields": ["a"]},
      {"long": "onCreate", "type": "string", "value": "open(\"door\");&cr;&lf;lock();"}]},
    {"type": "animCurveTA", "name": "rx", "data": {"keys": [{"time": 1, "value": 0, "inTangent": "linear"}]}},
    {"type": "animCurveTA", "name": "ry", "data": {"keys": [{"time": 1, "value": 0}, {"time": 9, "value": 90}]}},
    {"type": "animCurveTA", "name": "rz", "data": {"keys": [{"time": 5, "value": 10}]}},
    {"type": "animCurveTU", "name": "vis", "data": {"keys": [{"time": 1, "value": 1}]}},
    {"type": "clip", "name": "open", "data": {"sourceStart": 1, "sourceDuration": 8, "members": [
      {"curve": "rx", "plug": "door.rx"}, {"curve": "ry", "plug": "door.ry"},
      {"curve": "rz", "plug": "door.rz"}, {"curve": "vis", "plug": "door.v"}]}},
    {"type": "character", "name": "doorSet", "data": {"sourceClips": ["open"]}}],
  "connections": [["door.rx", "doorSet.av[0]"], ["door.ry", "doorSet.av[1]"],
                  ["door.rz", "doorSet.av[2]"], ["door.v", "doorSet.uv[0]"]]})";

Outcome exportWith(const std::string& path, const std::function<void()>& armFault,
                   std::vector<std::string> flags = {})
{
    k7r_standin::clearMessages();
    flags.insert(flags.end(), {"-f", path});
    const MArgList args = k7r_standin::makeArgList(flags);
    Outcome outcome;
    {
        k7r_test::AllocationFaultScope scope;
        armFault();
        K7RExporter command;
        outcome.status = command.doIt(args);
        outcome.faultFired = k7r_test::allocationsBeforeFailure == -1;
    }
    outcome.messages = k7r_standin::messages();
    return outcome;
}

// The errors of the export, the ones with the text `except` left out.
std::size_t errorCount(const Outcome& outcome, const std::string& except = std::string())
{
    std::size_t count = 0;
    for (const auto& message : outcome.messages)
        count += message.kind == k7r_standin::MessageKind::Error && message.text != except;
    return count;
}

class OutOfMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(k7r_standin::loadSceneText(sceneText(3), "memory.json", error)) << error;
    }
    void TearDown() override { k7r_standin::newScene(); }
    k7r_test::TempDir dir;
};

// A section whose text cannot grow is incomplete: no document, one error
// that names the path, no "done.".
TEST_F(OutOfMemory, SectionThatCannotGrowFailsTheExport)
{
    const std::string path = dir.windowsPath() + "/x.xml";
    std::string error;
    ASSERT_TRUE(k7r_standin::loadSceneText(sceneText(200), "memory.json", error)) << error;
    const Outcome outcome =
        exportWith(path, [] { k7r_test::failAllocationsFrom = 8192; });
    EXPECT_EQ(outcome.status, MS::kFailure);
    ASSERT_EQ(errorCount(outcome), 1u);
    EXPECT_EQ(outcome.messages.back().text, "Cannot export " + path + ": not enough memory");
    EXPECT_FALSE(k7r_test::fileExists(dir.file("x.xml")));
    for (const auto& message : outcome.messages)
        EXPECT_NE(message.text, "done.");
}

// Each allocation of one export fails in turn. Every run either succeeds
// with the complete document, or fails with exactly one error and leaves no
// file; none throws. `sceneError` is an error the scene itself causes: shown
// once in every successful run, and not counted in the others. Returns the
// number of runs the fault reached.
long sweepAllocations(const k7r_test::TempDir& dir, const std::vector<std::string>& flags,
                      const std::string& sceneError = std::string())
{
    const std::string path = dir.windowsPath() + "/x.xml";
    // What every successful run must write: nothing may go missing quietly.
    EXPECT_EQ(exportWith(path, [] {}, flags).status, MS::kSuccess);
    const std::string complete = k7r_test::readFileText(dir.file("x.xml"));
    EXPECT_TRUE(k7r_test::isWellFormedXml(complete));
    // With binary shapes, the shapes file too (the key row is pinned).
    const std::string completeShapes = k7r_test::fileExists(dir.file("x.xml.shapes"))
        ? k7r_test::readFileText(dir.file("x.xml.shapes")) : std::string();
    std::remove(dir.file("x.xml").c_str());
    std::remove(dir.file("x.xml.shapes").c_str());
    long failures = 0;
    for (long n = 0;; ++n) {
        const Outcome outcome =
            exportWith(path, [n] { k7r_test::allocationsBeforeFailure = n; }, flags);
        if (outcome.status == MS::kSuccess) {
            EXPECT_EQ(k7r_test::readFileText(dir.file("x.xml")), complete) << n;
            if (!completeShapes.empty()) {
                EXPECT_TRUE(k7r_test::readFileText(dir.file("x.xml.shapes")) == completeShapes) << n;
            }
            EXPECT_EQ(errorCount(outcome), sceneError.empty() ? 0u : 1u) << n;
            EXPECT_EQ(errorCount(outcome, sceneError), 0u) << n;
            if (outcome.faultFired)
                ++failures;  // the fault hit the closing message: no failure
            // Once an export gets through without reaching the fault, every
            // allocation it makes has been tried.
            if (!outcome.faultFired)
                break;
        } else {
            ++failures;
            EXPECT_EQ(errorCount(outcome, sceneError), 1u) << n;
            EXPECT_FALSE(k7r_test::fileExists(dir.file("x.xml.shapes"))) << n;
            EXPECT_FALSE(k7r_test::fileExists(dir.file("x.xml"))) << n << ": " << [&] {
                std::string texts;
                for (const auto& message : outcome.messages)
                    texts += message.text + "\n";
                return texts;
            }();
        }
        std::remove(dir.file("x.xml").c_str());
        std::remove(dir.file("x.xml.shapes").c_str());
    }
    return failures;
}

TEST_F(OutOfMemory, EveryFailingAllocationEndsCleanly)
{
    EXPECT_GT(sweepAllocations(dir, {}), 100);
}

// The same with the Animation and UserAttributes sections, whose writers
// collect text of their own before it reaches the section.
TEST_F(OutOfMemory, AnimationAndUserAttributesEndCleanly)
{
    std::string error;
    ASSERT_TRUE(k7r_standin::loadSceneText(animatedScene, "memory.json", error)) << error;
    EXPECT_GT(sweepAllocations(dir, {"-an", "-ua"},
                               "Invalid attribute user attribute type, ignoring (mode)"),
              100);
}

// A mesh and a curve, inline and into the enciphered shapes file: the
// builder's, the set's and the records' buffers are freed on every way out,
// and a failed binary export leaves neither the document nor the file.
const char* const shapesScene = R"({"format": 1, "nodes": [
  {"type": "transform", "name": "quad"},
  {"type": "mesh", "name": "quadShape", "parent": "quad",
   "data": {"points": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]], "faces": [[0, 1, 2, 3]],
            "normals": [[0, 0, 1]], "faceNormals": [[0, 0, 0, 0]]}},
  {"type": "transform", "name": "path"},
  {"type": "nurbsCurve", "name": "pathShape", "parent": "path",
   "data": {"degree": 3, "cvs": [[0, 0, 0], [1, 2, 0], [2, 0, 1], [3, 1, 1]]}}]})";

TEST_F(OutOfMemory, InlineAndBinaryShapesEndCleanly)
{
    std::string error;
    ASSERT_TRUE(k7r_standin::loadSceneText(shapesScene, "memory.json", error)) << error;
    EXPECT_GT(sweepAllocations(dir, {"-shap", "-n", "-nc"}), 100);

    const std::string table = std::string(K7R_SOURCE_DIR) + "/files/K7RExporter.keys";
    setenv("K7R_KEY_TABLE", k7r_standin::toWindowsPath(table).c_str(), 1);
    k7r_standin::pinPerformanceCounter(7);
    EXPECT_GT(sweepAllocations(dir, {"-shap", "-n", "-nc", "-bin"}), 100);
    k7r_standin::unpinPerformanceCounter();
    unsetenv("K7R_KEY_TABLE");
}

} // namespace
