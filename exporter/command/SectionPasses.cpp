#include "exporter/command/SectionPasses.h"

#include "exporter/animation/AnimationExporter.h"
#include "exporter/dynamics/DynamicsExporter.h"
#include "exporter/materials/MaterialExporter.h"
#include "exporter/scene/SceneExporter.h"
#include "exporter/shapes/ShapeExporter.h"
#include "exporter/userattributes/UserAttributeExporter.h"
#include "files/PathHelpers.h"

#include <maya/MGlobal.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <string>

namespace k7r {

namespace {

// Every section writer is built from the context alone, and its entry point
// takes the context and the section's buffer. It returns a bool or an
// MStatus, which converts to true exactly for success.
template <typename Writer, auto entryPoint>
bool runWriter(ExportContext& context, std::ostream& buffer)
{
    Writer writer(context);
    return static_cast<bool>((writer.*entryPoint)(context, buffer));
}

// The scene file's path as the host reports it; empty for an unsaved scene
// or when the query fails (which is no failure of the export).
bool querySceneFile(ExportContext& context, std::ostream&)
{
    MString result;
    MGlobal::executeCommand("file -q -sceneName", result, context.options.verbose, false);
    context.scenePath = result.asChar();
    // Without a "/" the directory is the whole path (getDirectory leaves it).
    context.sceneDirectory = context.scenePath;
    getDirectory(context.scenePath, context.sceneDirectory);
    return true;
}

} // namespace

const std::array<SectionPass, 7> sectionPasses = {{
    // The Scene pass hands out the node, shape, material, file and emitter
    // identifiers the later passes continue; a failed Scene pass leaves an
    // empty Scene section.
    {true, Section::Scene, nullptr, PassResult::NotConsulted,
     runWriter<SceneExporter, &SceneExporter::writeScene>, ""},
    // Particle systems with their emitter shapes and materials; a failed
    // pass leaves an empty Dynamics section.
    {true, Section::Dynamics, &ExportOptions::particleSystems, PassResult::NotConsulted,
     runWriter<DynamicsExporter, &DynamicsExporter::writeDynamics>, ""},
    // The shapes the earlier passes referenced, inline or as records of the
    // external shapes file.
    {true, Section::Shapes, &ExportOptions::shapes, PassResult::FailureEndsExport,
     runWriter<ShapeExporter, &ShapeExporter::writeShapes>, "the Shapes section could not be written"},
    // The scene's directory, against which the Files section completes paths.
    {false, Section::Scene, nullptr, PassResult::NotConsulted, querySceneFile, ""},
    // Texture files and materials.
    {true, Section::FilesAndMaterials, nullptr, PassResult::FailureEndsExport,
     runWriter<MaterialExporter, &MaterialExporter::writeFilesAndMaterials>, "the Files and Materials sections could not be written"},
    // Keyframe animation of the characters' clips; the pass fails when the
    // characters cannot be iterated.
    {true, Section::Animation, &ExportOptions::animation, PassResult::FailureEndsExport,
     runWriter<AnimationExporter, &AnimationExporter::writeAnimation>, "the Animation section cannot list the characters"},
    // User attributes of the exported transforms.
    {true, Section::UserAttributes, &ExportOptions::userAttributes, PassResult::NotConsulted,
     runWriter<UserAttributeExporter, &UserAttributeExporter::writeUserAttributes>, ""},
}};

std::string passFailureReason(const SectionPass& pass, const ExportContext& context)
{
    return context.failureReason.empty() ? std::string(pass.failure) : context.failureReason;
}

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

} // namespace k7r
