// The command under allocation failures: whatever allocation fails, the
// export fails cleanly (one error, kFailure, no document) or succeeds with a
// complete document; nothing escapes into the host.
#include "exporter/command/K7RExporter.h"

#include "support/FailingAllocations.h"
#include "support/HostMessages.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <k7r_standin/StandIn.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

Outcome exportWith(const std::string& path, const std::function<void()>& armFault)
{
    k7r_standin::clearMessages();
    const MArgList args = k7r_standin::makeArgList({"-f", path});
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

std::size_t errorCount(const Outcome& outcome)
{
    std::size_t count = 0;
    for (const auto& message : outcome.messages)
        count += message.kind == k7r_standin::MessageKind::Error ? 1 : 0;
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
// with a well-formed document, or fails with exactly one error and leaves no
// file; none throws.
TEST_F(OutOfMemory, EveryFailingAllocationEndsCleanly)
{
    const std::string path = dir.windowsPath() + "/x.xml";
    long failures = 0;
    for (long n = 0;; ++n) {
        const Outcome outcome =
            exportWith(path, [n] { k7r_test::allocationsBeforeFailure = n; });
        if (outcome.status == MS::kSuccess) {
            EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir.file("x.xml"))) << n;
            EXPECT_EQ(errorCount(outcome), 0u) << n;
            if (outcome.faultFired)
                ++failures;  // the fault hit the closing message: no failure
            // Once an export gets through without reaching the fault, every
            // allocation it makes has been tried.
            if (!outcome.faultFired)
                break;
        } else {
            ++failures;
            EXPECT_EQ(errorCount(outcome), 1u) << n;
            EXPECT_FALSE(k7r_test::fileExists(dir.file("x.xml"))) << n << ": " << [&] {
                std::string texts;
                for (const auto& message : outcome.messages)
                    texts += message.text + "\n";
                return texts;
            }();
        }
        std::remove(dir.file("x.xml").c_str());
    }
    EXPECT_GT(failures, 100);
}

} // namespace
