// The examples of the documentation, run as a new user would run them: every
// JSON example of platform/maya/SCENE_FORMAT.md is a whole scene file that
// loads and exports cleanly with the command the file gives, the complete
// example writes what the file says it writes, and README.md's k7rhost lines
// run as written on examples/.
#include "support/HostRunner.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using k7r_test::HostResult;
using k7r_test::readFileText;
using k7r_test::xmlAttributeValues;
using Values = std::vector<std::string>;

const std::string kSourceDir = K7R_SOURCE_DIR;

struct JsonExample {
    std::size_t line;  // of the opening fence, 1-based
    std::string text;
};

std::size_t lineOf(const std::string& text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        line += text[i] == '\n';
    return line;
}

// Every block fenced as ```json, in file order.
std::vector<JsonExample> jsonExamples(const std::string& markdown)
{
    const std::string open = "```json\n";
    std::vector<JsonExample> examples;
    for (auto at = markdown.find(open); at != std::string::npos; at = markdown.find(open, at)) {
        const auto begin = at + open.size();
        const auto end = markdown.find("```", begin);
        if (end == std::string::npos)
            break;
        examples.push_back({lineOf(markdown, at), markdown.substr(begin, end - begin)});
        at = end + 3;
    }
    return examples;
}

// The words of a documented command line as a shell splits it: blanks
// separate words, double quotes make one word of what they enclose (the
// lines quote whole words only).
std::vector<std::string> shellWords(const std::string& line)
{
    static const std::regex word(R"re("([^"]*)"|([^ ]+))re");
    std::vector<std::string> words;
    for (std::sregex_iterator it(line.begin(), line.end(), word), end; it != end; ++it)
        words.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return words;
}

// The lines of `markdown` indented as code that start with `start`, without
// the indentation.
std::vector<std::string> codeLines(const std::string& markdown, const std::string& start)
{
    std::vector<std::string> lines;
    std::istringstream in(markdown);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("    " + start, 0) == 0)
            lines.push_back(line.substr(4));
    }
    return lines;
}

// The k7rhost arguments of a documented command line (the program left out).
std::vector<std::string> hostArguments(const std::string& line)
{
    std::vector<std::string> words = shellWords(line);
    if (!words.empty())
        words.erase(words.begin());
    return words;
}

const std::string& sceneFormat()
{
    static const std::string text = readFileText(kSourceDir + "/platform/maya/SCENE_FORMAT.md");
    return text;
}

// The one command line under `start` in SCENE_FORMAT.md; a test failure and
// no words when there is not exactly one.
std::vector<std::string> documentedCommand(const std::string& start)
{
    const std::vector<std::string> lines = codeLines(sceneFormat(), start);
    if (lines.size() != 1) {
        ADD_FAILURE() << lines.size() << " lines in SCENE_FORMAT.md start with " << start;
        return {};
    }
    return hostArguments(lines[0]);
}

TEST(DocsExamples, EverySceneFormatExampleLoadsAndExportsCleanly)
{
    const std::vector<JsonExample> examples = jsonExamples(sceneFormat());
    ASSERT_GE(examples.size(), 10u) << "the examples were not found";
    const std::vector<std::string> arguments =
        documentedCommand("k7rhost --check-faults --scene example.json ");
    ASSERT_FALSE(arguments.empty());
    for (const JsonExample& example : examples) {
        SCOPED_TRACE("SCENE_FORMAT.md line " + std::to_string(example.line));
        k7r_test::TempDir dir;
        k7r_test::writeFileText(dir.file("example.json"), example.text);
        // The documented line names --check-faults itself.
        k7r_test::HostRun run;
        run.arguments = arguments;
        run.workingDirectory = dir.path();
        run.checkFaults = false;
        const HostResult result = k7r_test::runHost(run);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir.file("out.xml")));
    }
}

class CompleteExample : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string& doc = sceneFormat();
        const auto section = doc.find("## A complete example");
        ASSERT_NE(section, std::string::npos);
        const std::vector<JsonExample> examples = jsonExamples(doc.substr(section));
        ASSERT_EQ(examples.size(), 1u);
        dir = new k7r_test::TempDir;
        k7r_test::writeFileText(dir->file("arm.json"), examples[0].text);
        result = new HostResult(k7r_test::runHost(documentedCommand("k7rhost --scene arm.json "),
                                                  dir->path()));
    }
    static void TearDownTestSuite()
    {
        delete result;
        delete dir;
        result = nullptr;
        dir = nullptr;
    }
    static std::string document(const char* name) { return readFileText(dir->file(name)); }

    static k7r_test::TempDir* dir;
    static HostResult* result;
};

k7r_test::TempDir* CompleteExample::dir = nullptr;
HostResult* CompleteExample::result = nullptr;

TEST_F(CompleteExample, ExportsCleanly)
{
    EXPECT_EQ(result->exitCode, 0) << result->err;
    EXPECT_EQ(result->err, "");
    EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir->file("arm.xml")));
    EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir->file("arm-elbow.xml")));
}

// What the text under the example says about arm.xml, claim by claim.
TEST_F(CompleteExample, WritesWhatTheDocumentationSays)
{
    const std::string arm = document("arm.xml");
    const struct {
        const char* xpath;
        Values values;
    } claims[] = {
        {"/k7R/Scene/TransformGroup/@name", {"shoulder"}},
        {"/k7R/Scene/TransformGroup[@name='shoulder']/@nodeId", {"1"}},
        {"/k7R/Scene/TransformGroup/TransformGroup[@name='elbow']/@nodeId", {"2"}},
        {"/k7R/Scene/TransformGroup/TransformGroup[@name='elbow']/@joint", {"true"}},
        {"/k7R/Scene/Shape[@name='sleeve']/@nodeId", {"3"}},
        {"/k7R/Scene/Shape[@name='sleeve']/@materialIds", {"1"}},
        {"/k7R/Scene/Shape[@name='sleeve']/@skinBindNodeIds", {"1 2"}},
        {"/k7R/Scene/Light[@name='lamp']/@nodeId", {"4"}},
        {"/k7R/Materials/Material/@name", {"lambert1"}},
        {"/k7R/Materials/Material/@materialId", {"1"}},
        {"/k7R/Shapes/IndexedTriangleSet/@name", {"sleeveShape"}},
        {"/k7R/Shapes/IndexedTriangleSet/Vertices/@blendweights", {"true"}},
        {"/k7R/UserAttributes/UserAttribute/@nodeId", {"3"}},
        {"/k7R/UserAttributes/UserAttribute/Attribute/@name", {"health"}},
    };
    for (const auto& claim : claims)
        EXPECT_EQ(xmlAttributeValues(arm, claim.xpath), claim.values) << claim.xpath;

    const std::string elbow = document("arm-elbow.xml");
    EXPECT_EQ(xmlAttributeValues(elbow, "/k7R/Scene//@name"), (Values{"shoulder", "elbow"}));
}

// README.md's k7rhost lines, run in a fresh directory with the examples of
// the source tree: each succeeds and writes a document that parses.
TEST(DocsExamples, ReadmeCommandLinesRunAsWritten)
{
    const std::string readme = readFileText(kSourceDir + "/README.md");
    const std::vector<std::string> lines = codeLines(readme, "build/bin/k7rhost ");
    std::size_t runs = 0;
    for (const std::string& line : lines) {
        if (line.find('[') != std::string::npos)
            continue;  // the synopsis
        SCOPED_TRACE(line);
        ++runs;
        k7r_test::TempDir dir;
        std::filesystem::create_directory(dir.file("out"));
        std::vector<std::string> arguments = hostArguments(line);
        std::vector<std::string> documents;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (arguments[i].rfind("examples/", 0) == 0)
                arguments[i] = kSourceDir + "/" + arguments[i];
            const std::vector<std::string> words = shellWords(arguments[i]);
            for (std::size_t w = 0; w + 1 < words.size(); ++w) {
                if (words[w] == "-f")
                    documents.push_back(words[w + 1]);
            }
        }
        const HostResult result = k7r_test::runHost(arguments, dir.path());
        EXPECT_EQ(result.exitCode, 0) << result.err;
        ASSERT_EQ(documents.size(), 1u);
        EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir.file(documents[0])));
    }
    EXPECT_GE(runs, 5u) << "README's command lines were not found";
}

} // namespace
