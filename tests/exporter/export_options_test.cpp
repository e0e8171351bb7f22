#include "exporter/common/ExportOptions.h"

#include "support/DocumentedFlags.h"

#include <k7r_standin/StandIn.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using namespace k7r;

namespace {

// ExportOptions is a plain record of bools, so two are equal when their bytes are.
static_assert(std::has_unique_object_representations_v<ExportOptions>);
// The static_assert above rules out padding bytes, so memcmp compares exactly the bool fields and
// nothing else.
bool sameOptions(const ExportOptions& a, const ExportOptions& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every option is true. Both full flag lists and the README flags together must produce this
// record, so a new option field has to be set here as well, or those comparisons fail.
ExportOptions allSet()
{
    ExportOptions o;
    o.verbose = o.floatEpsilon = o.shapes = o.normals = o.colors = o.textureCoords = true;
    o.skinWeights = o.nurbsCurves = o.relativePaths = o.ik = o.lights = o.cameras = true;
    o.userAttributes = o.defaultCameras = o.particleSystems = o.animation = true;
    o.binaryFiles = o.selection = true;
    return o;
}

struct CommandLineCase {
    const char* commandLine;  // the words after the command's name
    ExportOptions expected;
};

// Splits on whitespace, so a path containing a space cannot be written as a command line here; the
// path test below builds its word list directly for "C:/out/a b.xml".
std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

TEST(ExportOptionsTest, CommandLinesGiveTheirOptions)
{
    std::vector<CommandLineCase> cases;
    // The path argument sets no option, so "-f out.xml" alone must equal a default-constructed
    // record.
    cases.push_back({"-f out.xml", ExportOptions()});
    cases.push_back({"-v -fe -shap -n -c -uvs -sw -nc -rp -ik -l -cams -ua -dcams -ps -an "
                     "-bin -sel -f out.xml",
                     allSet()});
    cases.push_back({"-verbose -floatEpsilon -shapes -normals -colors -textureCoords "
                     "-skinWeights -nurbscurves -relativePaths -ik -lights -cameras "
                     "-userattributes -defaultcameras -particlesystems -animation "
                     "-binaryfiles -selection -file out.xml",
                     allSet()});
    {
        ExportOptions o;
        o.shapes = o.normals = o.textureCoords = true;
        cases.push_back({"-shap -n -uvs -f out.xml", o});
        // The same three options with the flags after the path and in another order: neither
        // position nor order changes the result.
        cases.push_back({"-f out.xml -textureCoords -shapes -normals", o});
    }
    {
        // Names are whole words: "-cams" is not "-c", "-sw" is not "-shap".
        ExportOptions o;
        o.cameras = true;
        cases.push_back({"-cams -f out.xml", o});
        ExportOptions p;
        p.colors = p.skinWeights = true;
        cases.push_back({"-c -sw -f out.xml", p});
    }
    for (const auto& c : cases)
        EXPECT_TRUE(sameOptions(
            readExportOptions(k7r_standin::makeArgList(wordsOf(c.commandLine))), c.expected))
            << c.commandLine;
}

// Flags are case-sensitive and matched whole; words that are not flags, and a
// flag spelled as the path after "-f", set nothing.
TEST(ExportOptionsTest, UnknownOrMiscasedFlagsSetNothing)
{
    const MArgList args = k7r_standin::makeArgList(
        {"-V", "-Verbose", "-shapes2", "-shape", "verbose", "-SEL", "-f", "-v.xml"});
    // "-v.xml" follows "-f", so it is the path and must not be read as "-v".
    EXPECT_TRUE(sameOptions(readExportOptions(args), ExportOptions()));
}

// README.md's flag table names the command's flags: each presence flag sets
// one option by either name, together they set all, and "-f PATH" /
// "-file PATH" give the output path.
TEST(ExportOptionsTest, DocumentedFlagsAreTheCommandsFlags)
{
    const std::vector<k7r_test::DocumentedFlag> flags = k7r_test::readmeFlagTable();
    ASSERT_FALSE(flags.empty());
    std::vector<std::string> everyFlag;
    for (const k7r_test::DocumentedFlag& flag : flags) {
        SCOPED_TRACE(flag.shortName);
        // Path rows read like "-f PATH"; cutting each name at its first space leaves "-f" or
        // "-file", and "out.xml" is appended as the path.
        const auto pathAt = flag.shortName.find(" PATH");
        if (pathAt != std::string::npos) {
            for (const std::string& name : {flag.shortName, flag.longName}) {
                std::string path;
                EXPECT_TRUE(readOutputPathArgument(
                    k7r_standin::makeArgList({name.substr(0, name.find(' ')), "out.xml"}), path));
                EXPECT_EQ(path, "out.xml");
            }
            continue;
        }
        const ExportOptions byShort = readExportOptions(k7r_standin::makeArgList({flag.shortName}));
        const ExportOptions byLong = readExportOptions(k7r_standin::makeArgList({flag.longName}));
        EXPECT_TRUE(sameOptions(byShort, byLong));
        // Views the record as an array of bools, which the static_assert allows. A count of
        // exactly one true byte means the flag set a single option.
        const bool* bits = reinterpret_cast<const bool*>(&byShort);
        EXPECT_EQ(std::count(bits, bits + sizeof byShort, true), 1);
        everyFlag.push_back(flag.shortName);
    }
    // All short flags together must give allSet(), so a documented flag the parser lacks, or an
    // option without a documented flag, fails here.
    EXPECT_TRUE(sameOptions(readExportOptions(k7r_standin::makeArgList(everyFlag)), allSet()));
}

struct PathCase {
    std::vector<std::string> words;
    bool found;
    const char* path;
};

TEST(ExportOptionsTest, OutputPathIsTheArgumentAfterTheFileFlag)
{
    const PathCase cases[] = {
        {{"-f", "out/a.xml"}, true, "out/a.xml"},
        {{"-file", "C:/out/a b.xml", "-v"}, true, "C:/out/a b.xml"},
        {{"-v", "-f", "x$y.xml"}, true, "x$y.xml"},  // "$" is resolved later
        {{"-f"}, false, ""},                         // "f" last
        {{"-v", "-shap", "-f"}, false, ""},
        {{"-v", "out.xml"}, false, ""},              // no "f"
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        // The path starts out empty in each case, and cases that find no path expect it to stay
        // empty.
        std::string path;
        EXPECT_EQ(readOutputPathArgument(k7r_standin::makeArgList(c.words), path), c.found);
        EXPECT_EQ(path, c.path);
    }
}

} // namespace
