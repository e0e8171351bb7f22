#include "exporter/command/K7RExporter.h"

#include "exporter/command/Document.h"
#include "exporter/command/DocumentFile.h"
#include "exporter/command/OutputPath.h"
#include "exporter/command/SceneBaseName.h"
#include "exporter/command/SectionPasses.h"
#include "exporter/common/ExportContext.h"
#include "exporter/common/ExportOptions.h"

#include <maya/MArgList.h>
#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <string>

namespace {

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

    // Every map, list and buffer lives for this one call.
    ExportContext context;
    context.outputPath = resolveOutputPath(argument);
    MGlobal::displayInfo(MString(("Export scene to: " + context.outputPath).c_str()));

    // Place of the loader registration: the directory part of the path
    // (getDirectory) is registered with the loader registry as a native-file
    // loader of priority 10, so that the external shapes file is opened
    // through it. Comes with the external shapes file; the registry keeps the
    // loader until the library is unloaded.

    SectionBuffers sections;
    for (const SectionPass& pass : sectionPasses) {
        if (!isPassEnabled(pass, options))
            continue;
        if (!pass.run(options, context, sections[pass.section]))
            return MS::kFailure;
    }

    const std::string name = documentName(context.scenePath);
    const bool written = writeDocumentFile(context.outputPath, [&](std::ostream& out) {
        return writeDocument(out, name, options, sections);
    });
    if (!written)
        return MS::kFailure;
    MGlobal::displayInfo("done.");
    return MS::kSuccess;
}
