#include "exporter/command/K7RExporter.h"

#include "exporter/command/Document.h"
#include "exporter/command/DocumentFile.h"
#include "exporter/command/OutputPath.h"
#include "exporter/command/SceneBaseName.h"
#include "exporter/command/SectionPasses.h"
#include "exporter/common/ExportContext.h"
#include "exporter/common/ExportOptions.h"
#include "exporter/common/OutputFileMessages.h"
#include "exporter/common/OutputLocation.h"
#include "exporter/common/UnitScale.h"
#include "exporter/shapesfile/ShapesFileWriter.h"
#include "files/AnsiToUtf8.h"
#include "files/FileSystem.h"
#include "files/NativeFileLoader.h"
#include "files/PathHelpers.h"
#include "files/ProtectionKeyTable.h"

#include <maya/MArgList.h>
#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <exception>
#include <new>
#include <string>

namespace k7r {

namespace {

// The directory of the document becomes a loader of the registry, through
// which the external shapes file is opened. The registry owns it until the
// library is unloaded; every export adds one. A relative document path (the
// current directory was unknown) is taken from the working directory, and so
// is the shapes path beside it: that loader puts no directory in front.
// Loaders read paths in UTF-8; the host's text is in its code page.
void registerExportDirectory(const OutputLocation& output)
{
    const bool absolute = isAbsolutePath(output.path.c_str());
    const std::string base = absolute ? ansiToUtf8(output.directory) : "";
    fileSystem.addLoader(new NativeFileLoader(base.c_str(), 10));
}

// The key table is read only when a shapes file will be written.
bool needsKeyTable(const ExportOptions& options, const ExportContext& context)
{
    return shapesGoToFile(options) && !context.shapeRecords.empty();
}

// Loads the key table before anything is written, so a missing or damaged
// table leaves no document and no shapes file behind.
bool loadKeyTable()
{
    std::string error;
    if (loadProtectionKeyTable(error))
        return true;
    MGlobal::displayError(MString(("k7rExport: " + error).c_str()));
    return false;
}

void showError(const std::string& text)
{
    MGlobal::displayError(MString(text.c_str()));
}

std::string documentName(const std::string& scenePath)
{
    std::string name;
    getSceneBaseName(scenePath, name);
    return name.empty() ? "untitled" : name;
}

// Writes the document, and the shapes file at its Shapes section. On a
// failure shows the one error that says what failed first; neither file is
// left behind then.
bool writeOutputFiles(const ExportOptions& options, ExportContext& context,
                      const SectionBuffers& sections)
{
    const std::string name = documentName(context.scenePath);
    ShapesFileWriter shapesFile(context.output, context.shapeRecords);
    std::string failure;
    const bool written = writeDocumentFile(
        context.output.path,
        [&](std::ostream& out) { return writeDocument(out, name, options, sections, shapesFile); },
        failure);
    if (written) {
        shapesFile.keep();
        return true;
    }
    // The shapes file is written inside the document: when it failed, it
    // failed first, and the document only stopped because of it.
    if (!shapesFile.failure().empty())
        failure = shapesFile.failure();
    else if (failure.empty())
        failure = writeFailure(context.output.path, NO_ERROR);
    showError(failure);
    return false;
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
    if (!readOutputPathArgument(args, argument)) {
        showError("-f PATH is required");
        return MS::kFailure;
    }

    // Every map, list and buffer lives for this one call; the options and
    // the unit scale are read once for all passes.
    ExportContext context(options, userUnitScale());
    context.output = locateOutput(resolveOutputPath(argument));
    MGlobal::displayInfo(MString(("Export scene to: " + context.output.path).c_str()));

    registerExportDirectory(context.output);

    SectionBuffers sections;
    for (const SectionPass& pass : sectionPasses) {
        if (!isPassEnabled(pass, options))
            continue;
        const bool succeeded = pass.run(context, sections[pass.section]);
        if (!succeeded && pass.result == PassResult::FailureEndsExport) {
            showError("Cannot export " + context.output.path + ": " + passFailureReason(pass, context));
            return MS::kFailure;
        }
    }
    // A section stream fails only when its text could not grow: the section
    // is incomplete, and no document may be written from it.
    if (!sections.allRendered()) {
        showError("Cannot export " + context.output.path + ": not enough memory");
        return MS::kFailure;
    }

    if (needsKeyTable(options, context) && !loadKeyTable())
        return MS::kFailure;

    if (!writeOutputFiles(options, context, sections))
        return MS::kFailure;
    // The document is complete: a message that cannot be shown for want of
    // memory does not turn the export into a failure.
    try {
        MGlobal::displayInfo("done.");
    } catch (const std::bad_alloc&) {
    }
    return MS::kSuccess;
}

} // namespace k7r
