// The K7RExporter command end to end: the real module, loaded by k7rhost,
// exporting scenes into a temporary directory that is the working directory.
#include "support/HostRunner.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using k7r_test::HostResult;
using k7r_test::readFileText;

const char* const kLevelScene = R"({"format": 1, "sceneName": "C:/scenes/level01.mb"})";

std::string expectedDocument(const std::string& name)
{
    return readFileText(std::string(K7R_SOURCE_DIR) + "/tests/e2e/expected/" + name);
}

std::string withBackslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The name the root element carries: the text between `<k7R name="` and
// the next quote.
std::string rootName(const std::string& document)
{
    const std::string start = "<k7R name=\"";
    const auto from = document.find(start);
    if (from == std::string::npos)
        return "<no root element>";
    const auto begin = from + start.size();
    return document.substr(begin, document.find('"', begin) - begin);
}

class ExportFrameTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(dir_.file("out")); }

    // Runs k7rhost in the temporary directory with the given command lines;
    // with a scene text, that scene is loaded first.
    HostResult run(const std::vector<std::string>& commands, const std::string& scene = "")
    {
        std::vector<std::string> arguments;
        if (!scene.empty()) {
            k7r_test::writeFileText(dir_.file("scene.json"), scene);
            arguments = {"--scene", "scene.json"};
        }
        arguments.insert(arguments.end(), commands.begin(), commands.end());
        return k7r_test::runHost(arguments, dir_.path());
    }

    // The Windows view of a file in the temporary directory.
    std::string windowsPath(const std::string& relative) const
    {
        return dir_.windowsPath() + "/" + relative;
    }

    std::string document(const std::string& relative) const
    {
        return readFileText(dir_.file(relative));
    }

    // "CWD: ..." (with its own line feed), "Export scene to: ..." and "done.",
    // with the writers' info lines before "done.".
    std::string successOutput(const std::string& relative, const std::string& writerInfo = "") const
    {
        return "CWD: " + withBackslashes(dir_.windowsPath()) + "\n\n" +
               "Export scene to: " + windowsPath(relative) + "\n" + writerInfo + "done.\n";
    }

    k7r_test::TempDir dir_;
};

TEST_F(ExportFrameTest, NewSceneWritesTheFrameAndShowsTheThreeMessages)
{
    const HostResult result = run({"K7RExporter -f out/x.xml"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, successOutput("out/x.xml"));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(document("out/x.xml"), expectedDocument("frame_untitled.xml"));
    EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir_.file("out/x.xml")));
}

// Flags put their sections' places in the frame, in document order; flags
// that only steer writers change nothing, and "verbose" adds only the
// writers' own info (the new scene's default shader) to the command's
// messages. Without shapes every shader is a Material; with them only those
// a shape uses.
TEST_F(ExportFrameTest, FlagCombinationsGiveTheirFrames)
{
    const struct {
        const char* flags;
        const char* expected;
        const char* writerInfo = "";
    } cases[] = {
        {"", "frame_plain.xml"},
        {"-fe", "frame_plain.xml"},
        {"-floatEpsilon -n -c -uvs -sw -nc -rp -ik -l -sel", "frame_plain.xml"},
        {"-n", "frame_plain.xml"},
        {"-l", "frame_plain.xml"},
        {"-sel", "frame_plain.xml"},
        {"-rp", "frame_plain.xml"},
        {"-v", "frame_plain.xml", "Shader: lambert1\n"},
        {"-shap", "frame_shapes.xml"},
        // The external shapes file takes the Shapes section's place; without
        // records nothing at all is written there, and without shapes the
        // flag places nothing.
        {"-shapes -binaryfiles", "frame_shapes_binary.xml"},
        {"-bin", "frame_plain.xml"},
        {"-ps", "frame_dynamics.xml"},  // a Dynamics section without systems
        {"-shap -ps", "frame_shapes_dynamics.xml"},  // Dynamics after Shapes
        {"-an", "frame_animation.xml"},  // the Animation text after the Scene text
        {"-ua", "frame_userattributes.xml"},
        {"-an -ua", "frame_animation_userattributes.xml"},
        {"-shap -ps -an -ua", "frame_all_sections.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const HostResult result =
            run({std::string("K7RExporter ") + c.flags + " -f out/x.xml"}, kLevelScene);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, successOutput("out/x.xml", c.writerInfo));
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(document("out/x.xml"), expectedDocument(c.expected));
        EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir_.file("out/x.xml")));
    }
}

TEST_F(ExportFrameTest, RootElementIsNamedAfterTheSceneFile)
{
    const struct {
        const char* scene;
        const char* name;
    } cases[] = {
        {R"({"format": 1, "sceneName": "C:/scenes/level01.mb"})", "level01"},
        {R"({"format": 1, "sceneName": "C:/my.scenes/level01"})", "level01"},
        {R"({"format": 1, "sceneName": "C:/scenes/.mb"})", "untitled"},
        {R"({"format": 1})", "untitled"},  // an unsaved scene: the query fails
        {R"({"format": 1, "sceneName": "C:/scenes/level01.mb",
             "faults": ["MGlobal::executeCommand"]})", "untitled"},
        // Markup characters in the name are escaped.
        {R"({"format": 1, "sceneName": "C:/scenes/a&b<\"c\">.mb"})",
         "a&amp;b&lt;&quot;c&quot;&gt;"},
        // Control bytes XML cannot hold become "?"; a tab stays.
        {R"({"format": 1, "sceneName": "C:/scenes/a\u0001b\u001fc\td.mb"})", "a?b?c\td"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const HostResult result = run({"K7RExporter -f out/x.xml"}, c.scene);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err, "");
        const std::string written = document("out/x.xml");
        EXPECT_EQ(rootName(written), c.name);
        EXPECT_TRUE(k7r_test::isWellFormedXml(written));
    }
}

// A Scene pass that cannot walk the scene is no failure: its place holds
// only the line feed.
TEST_F(ExportFrameTest, FailedScenePassLeavesAnEmptySceneText)
{
    const HostResult result = run(
        {"K7RExporter -f out/x.xml"},
        R"({"format": 1, "sceneName": "C:/scenes/level01.mb", "faults": ["MItDag"]})");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, successOutput("out/x.xml"));
    EXPECT_EQ(document("out/x.xml"), expectedDocument("frame_no_scene_text.xml"));
    EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir_.file("out/x.xml")));
}

// Absolute paths are used as given: no current directory is shown. "$"
// stands for "/".
TEST_F(ExportFrameTest, AbsoluteAndDollarPaths)
{
    const std::string absolute = windowsPath("out/a.xml");
    std::string dollar = windowsPath("out/b.xml");
    std::replace(dollar.begin(), dollar.end(), '/', '$');
    const std::string backslashed = withBackslashes(windowsPath("out/c.xml"));

    const HostResult result = run({"K7RExporter -f " + absolute, "K7RExporter -file " + dollar,
                                   "K7RExporter -f " + backslashed, "K7RExporter -f out$d.xml"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "Export scene to: " + absolute + "\ndone.\n" +
              "Export scene to: " + windowsPath("out/b.xml") + "\ndone.\n" +
              "Export scene to: " + backslashed + "\ndone.\n" +
              successOutput("out/d.xml"));
    // Every call starts afresh: the four documents are the same.
    for (const char* name : {"a.xml", "b.xml", "c.xml", "d.xml"})
        EXPECT_EQ(document(std::string("out/") + name), expectedDocument("frame_untitled.xml"))
            << name;
}

} // namespace
