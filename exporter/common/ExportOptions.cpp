/*
 * Turns the command's raw argument list into ExportOptions. Each table row names a flag's short
 * and long form and the bool member it sets, and readExportOptions sets every member to whether
 * its flag appears in the list. The output path is read on its own, as the argument after -f or
 * -file.
 */
#include "exporter/common/ExportOptions.h"

#include <maya/MArgList.h>
#include <maya/MString.h>

namespace k7r {

namespace {

// A pointer to member lets one loop set any of the bool fields, so a new flag needs one row here
// and one member in ExportOptions.
struct FlagRow {
    const char* shortName;
    const char* longName;
    bool ExportOptions::*option;
};

// The presence flags, in the order the command looks them up.
const FlagRow flagTable[] = {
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

bool isPresent(const MArgList& args, const char* shortName, const char* longName)
{
    return args.flagIndex(shortName, longName) != MArgList::kInvalidArgIndex;
}

} // namespace

ExportOptions readExportOptions(const MArgList& args)
{
    ExportOptions options;
    for (const FlagRow& row : flagTable)
        options.*row.option = isPresent(args, row.shortName, row.longName);
    return options;
}

bool shapesGoToFile(const ExportOptions& options)
{
    return options.shapes && options.binaryFiles;
}

bool readOutputPathArgument(const MArgList& args, std::string& path)
{
    const unsigned index = args.flagIndex("f", "file");
    // With the arguments "-v -f", "-f" is at index 1 and the length is 2, so 2 >= 2 returns false
    // and leaves `path` untouched.
    if (index == MArgList::kInvalidArgIndex || index + 1 >= args.length())
        return false;
    path = args.asString(index + 1).asChar();
    return true;
}

} // namespace k7r
