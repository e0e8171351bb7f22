// The K7RExporter command's flags.
#pragma once

#include <string>

class MArgList;

namespace k7r {

// One presence flag per command flag, named after its long name.
struct ExportOptions {
    bool verbose = false;
    bool floatEpsilon = false;
    bool shapes = false;
    bool normals = false;
    bool colors = false;
    bool textureCoords = false;
    bool skinWeights = false;
    bool nurbsCurves = false;
    bool relativePaths = false;
    bool ik = false;
    bool lights = false;
    bool cameras = false;
    bool userAttributes = false;
    bool defaultCameras = false;
    bool particleSystems = false;
    bool animation = false;
    bool binaryFiles = false;
    bool selection = false;
};

// Looks every flag up under its short and its long name ("-v" or
// "-verbose"). The command registers no syntax, so the raw list is read.
ExportOptions readExportOptions(const MArgList& args);

// True when the shapes go to the external shapes file instead of the Shapes
// section: "shapes" and "binaryfiles" are both given. The Shapes writer, the
// document writer and the command ask here.
bool shapesGoToFile(const ExportOptions& options);

// The argument that follows "-f" / "-file", as 8-bit text. False when the
// flag is absent or is the last argument.
bool readOutputPathArgument(const MArgList& args, std::string& path);

} // namespace k7r
