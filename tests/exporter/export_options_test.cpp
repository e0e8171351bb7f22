#include "exporter/ExportOptions.h"

#include <k7r_standin/StandIn.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FlagCase {
    const char* shortName;
    const char* longName;
    bool ExportOptions::*option;
};

const FlagCase flagCases[] = {
    {"v", "verbose", &ExportOptions::verbose},
    {"fe", "floatEpsilon", &ExportOptions::floatEpsilon},
    {"shap", "shapes", &ExportOptions::shapes},
    {"n", "normals", &ExportOptions::normals},
    {"c", "colors", &ExportOptions::colors},
    {"uvs", "textureCoords", &ExportOptions::textureCoords},
    {"sw", "skinWeights", &ExportOptions::skinWeights},
    {"nc", "nurbscurves", &ExportOptions::nurbsCurves},
    {"rp", "relativePaths", &ExportOptions::relativePaths},
    {"ik", "ik", &ExportOptions::ik},
    {"l", "lights", &ExportOptions::lights},
    {"cams", "cameras", &ExportOptions::cameras},
    {"ua", "userattributes", &ExportOptions::userAttributes},
    {"dcams", "defaultcameras", &ExportOptions::defaultCameras},
    {"ps", "particlesystems", &ExportOptions::particleSystems},
    {"an", "animation", &ExportOptions::animation},
    {"bin", "binaryfiles", &ExportOptions::binaryFiles},
    {"sel", "selection", &ExportOptions::selection},
};

std::vector<const char*> setOptions(const ExportOptions& options)
{
    std::vector<const char*> names;
    for (const auto& c : flagCases)
        if (options.*c.option)
            names.push_back(c.longName);
    return names;
}

// Each flag, under either of its names, sets its own option and no other.
TEST(ExportOptionsTest, EachFlagSetsExactlyItsOption)
{
    for (const auto& c : flagCases) {
        for (const char* name : {c.shortName, c.longName}) {
            const MArgList args =
                k7r_standin::makeArgList({std::string("-") + name, "-f", "out.xml"});
            EXPECT_EQ(setOptions(readExportOptions(args)), std::vector<const char*>{c.longName})
                << "flag -" << name;
        }
    }
}

TEST(ExportOptionsTest, NoFlagsAndUnknownOrMiscasedFlagsSetNothing)
{
    const MArgList args = k7r_standin::makeArgList(
        {"-V", "-Verbose", "-shapes2", "-shape", "verbose", "-f", "-v.xml"});
    EXPECT_TRUE(setOptions(readExportOptions(args)).empty());
}

TEST(ExportOptionsTest, AllFlagsTogether)
{
    std::vector<std::string> words;
    for (const auto& c : flagCases)
        words.push_back(std::string("-") + c.shortName);
    const ExportOptions options = readExportOptions(k7r_standin::makeArgList(words));
    EXPECT_EQ(setOptions(options).size(), std::size(flagCases));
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
        std::string path;
        EXPECT_EQ(readOutputPathArgument(k7r_standin::makeArgList(c.words), path), c.found);
        EXPECT_EQ(path, c.path);
    }
}

} // namespace
