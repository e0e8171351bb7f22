#include "exporter/command/SectionPasses.h"

#include "exporter/animation/AnimationExporter.h"
#include "exporter/dynamics/DynamicsExporter.h"
#include "exporter/materials/MaterialExporter.h"
#include "exporter/scene/SceneExporter.h"
#include "exporter/shapes/ShapeExporter.h"
#include "exporter/userattributes/UserAttributeExporter.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <algorithm>
#include <string>

namespace {

// The path up to and including its last "/", or the whole path without one.
std::string directoryOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

// The Scene pass hands out the node, shape, material, file and emitter
// identifiers the later passes continue; its status is not consulted: a
// failed Scene pass leaves an empty Scene section.
bool runScene(const ExportOptions& options, ExportContext& context, std::ostream& buffer)
{
    SceneExporter writer(options);
    writer.writeScene(context, buffer);
    return true;
}

// Particle systems with their emitter shapes and materials; the result is not
// consulted: a failed pass leaves an empty Dynamics section.
bool runDynamics(const ExportOptions& options, ExportContext& context, std::ostream& buffer)
{
    DynamicsExporter writer(options.particleSystems, options.verbose);
    writer.writeDynamics(context, buffer);
    return true;
}

// The shapes the earlier passes referenced, inline or as records of the
// external shapes file; a failure ends the export (the writer says why).
bool runShapes(const ExportOptions& options, ExportContext& context, std::ostream& buffer)
{
    ShapeExporter writer(options);
    return writer.writeShapes(context, buffer) == MS::kSuccess;
}

// The scene file's path as the host reports it; empty for an unsaved scene
// or when the query fails (which is no failure of the export).
bool runSceneQuery(const ExportOptions& options, ExportContext& context, std::ostream&)
{
    MString result;
    MGlobal::executeCommand("file -q -sceneName", result, options.verbose, false);
    context.scenePath = result.asChar();
    context.sceneDirectory = directoryOf(context.scenePath);
    // An output path given with backslashes ("C:\out\level.xml", usual from
    // scripts) still names its directory: paths are compared with "/" only.
    std::string outputPath = context.outputPath;
    std::replace(outputPath.begin(), outputPath.end(), '\\', '/');
    context.exportDirectory = directoryOf(outputPath);
    return true;
}

// Texture files and materials; false ends the export.
bool runFilesAndMaterials(const ExportOptions& options, ExportContext& context,
                          std::ostream& buffer)
{
    MaterialExporter writer(options, context);
    if (writer.writeFilesAndMaterials(context, options.shapes, buffer))
        return true;
    context.failureReason = "the Files and Materials sections could not be written";
    return false;
}

// Keyframe animation of the characters' clips; false (the characters cannot
// be iterated) ends the export.
bool runAnimation(const ExportOptions&, ExportContext& context, std::ostream& buffer)
{
    AnimationExporter writer(context);
    if (writer.writeAnimation(buffer))
        return true;
    context.failureReason = "the Animation section cannot list the characters";
    return false;
}

// User attributes of the exported transforms; the result is not consulted.
bool runUserAttributes(const ExportOptions&, ExportContext& context, std::ostream& buffer)
{
    UserAttributeExporter writer(context);
    writer.writeUserAttributes(buffer);
    return true;
}

} // namespace

const std::array<SectionPass, 7> sectionPasses = {{
    {true, Section::Scene, nullptr, runScene},
    {true, Section::Dynamics, &ExportOptions::particleSystems, runDynamics},
    {true, Section::Shapes, &ExportOptions::shapes, runShapes},
    {false, Section::Scene, nullptr, runSceneQuery},
    {true, Section::FilesAndMaterials, nullptr, runFilesAndMaterials},
    {true, Section::Animation, &ExportOptions::animation, runAnimation},
    {true, Section::UserAttributes, &ExportOptions::userAttributes, runUserAttributes},
}};

bool isPassEnabled(const SectionPass& pass, const ExportOptions& options)
{
    return pass.flag == nullptr || options.*pass.flag;
}

bool isSectionWritten(Section section, const ExportOptions& options)
{
    for (const SectionPass& pass : sectionPasses) {
        if (pass.hasSection && pass.section == section)
            return isPassEnabled(pass, options);
    }
    return false;
}
