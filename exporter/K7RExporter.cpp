#include "exporter/K7RExporter.h"

#include "exporter/Document.h"
#include "exporter/DocumentFile.h"
#include "exporter/ExportOptions.h"
#include "exporter/IdMap.h"
#include "exporter/NodeRecord.h"
#include "exporter/OutputPath.h"
#include "exporter/SceneBaseName.h"
#include "exporter/SceneExporter.h"
#include "exporter/SectionBuffers.h"

#include <maya/MArgList.h>
#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <string>

namespace {

// The scene file's path as the host reports it; empty for an unsaved scene
// or when the query fails.
std::string queryScenePath(bool verbose)
{
    MString result;
    MGlobal::executeCommand("file -q -sceneName", result, verbose, false);
    return result.asChar();
}

// The path up to and including its last "/", or the whole path without one.
std::string directoryOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

std::string documentName(const std::string& scenePath)
{
    std::string name;
    getSceneBaseName(scenePath, name);
    return name.empty() ? "untitled" : name;
}

} // namespace

void* K7RExporter::creator()
{
    // The host turns the pointer back into an MPxCommand.
    return static_cast<MPxCommand*>(new K7RExporter);
}

MStatus K7RExporter::doIt(const MArgList& args)
{
    const ExportOptions options = readExportOptions(args);
    std::string argument;
    if (!readOutputPathArgument(args, argument))
        return MS::kFailure;

    const std::string path = resolveOutputPath(argument);
    MGlobal::displayInfo(MString(("Export scene to: " + path).c_str()));

    // Place of the loader registration: the directory part of the path
    // (getDirectory) is registered with the loader registry as a native-file
    // loader of priority 10, so that the external shapes file is opened
    // through it. Comes with the external shapes file; the registry keeps the
    // loader until the library is unloaded.

    // Every map, list and buffer lives for this one call. The shape record
    // list of the binary shapes file joins them with the shapes file.
    IdMap fileIdMap;
    IdMap shapeIdMap;
    IdMap materialIdMap;
    IdMap dynamicIdMap;
    CustomFileIdMap customFileIdMap;
    NodeMap nodeMap;
    SectionBuffers sections;

    // The Scene pass hands out the node, shape, material, file and emitter
    // identifiers the later passes continue; its status is not consulted: a
    // failed Scene pass leaves an empty Scene section.
    SceneExporter sceneExporter(options.lights, options.cameras, options.defaultCameras,
                                options.particleSystems, options.shapes, options.skinWeights,
                                options.nurbsCurves, options.ik, options.selection,
                                options.verbose);
    sceneExporter.writeScene(fileIdMap, shapeIdMap, materialIdMap, dynamicIdMap, nodeMap,
                             sections.scene);

    if (options.particleSystems) {
        // Dynamics pass into sections.dynamics (emitter shapes and particle
        // materials); its result is not consulted. Not written yet: empty.
    }
    if (options.shapes) {
        // Shapes pass into sections.shapes, or into shape records with
        // binaryFiles; a status other than kSuccess ends the export here.
        // Not written yet: empty.
    }

    const std::string scenePath = queryScenePath(options.verbose);
    const std::string sceneDirectory = directoryOf(scenePath);
    const std::string exportDirectory = directoryOf(path);

    // Files and Materials pass into sections.filesAndMaterials (uses
    // sceneDirectory, exportDirectory and customFileIdMap); false ends the
    // export here. Not written yet: empty.

    if (options.animation) {
        // Animation pass into sections.animation (reads nodeMap); false ends
        // the export here. Not written yet: empty.
    }
    if (options.userAttributes) {
        // UserAttributes pass into sections.userAttributes (reads nodeMap);
        // its result is not consulted. Not written yet: empty.
    }

    const std::string name = documentName(scenePath);
    const bool written = writeDocumentFile(path, [&](std::ostream& out) {
        return writeDocument(out, name, options, sections);
    });
    if (!written)
        return MS::kFailure;
    MGlobal::displayInfo("done.");
    return MS::kSuccess;
}
