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

#include <exception>
#include <new>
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
    // An exception that left the command would enter the host's process and
    // end it, with the user's unsaved scene. Everything the export holds is
    // owned by objects on this stack, so unwinding frees it (and undoes the
    // export's own changes to the scene); a partial document is removed by
    // the document writer before the exception reaches this point.
    try {
        return runExport(args);
    } catch (const std::bad_alloc&) {
        MGlobal::displayError("k7rExport: Not enough memory: the export was abandoned.");
    } catch (const std::exception& error) {
        MGlobal::displayError(
            MString((std::string("k7rExport: The export was abandoned: ") + error.what()).c_str()));
    }
    return MS::kFailure;
}

MStatus K7RExporter::runExport(const MArgList& args)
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
    // A section stream fails only when its text could not grow: the section
    // is incomplete, and no document may be written from it.
    if (!sections.allRendered()) {
        MGlobal::displayError(
            MString(("Cannot export " + context.outputPath + ": not enough memory").c_str()));
        return MS::kFailure;
    }

    const std::string name = documentName(context.scenePath);
    std::string failure;
    const bool written = writeDocumentFile(
        context.outputPath,
        [&](std::ostream& out) { return writeDocument(out, name, options, sections); },
        failure);
    if (!written) {
        if (!failure.empty())
            MGlobal::displayError(MString(failure.c_str()));
        return MS::kFailure;
    }
    // The document is complete: a message that cannot be shown for want of
    // memory does not turn the export into a failure.
    try {
        MGlobal::displayInfo("done.");
    } catch (const std::bad_alloc&) {
    }
    return MS::kSuccess;
}
