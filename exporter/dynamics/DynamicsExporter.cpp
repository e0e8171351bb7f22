/*
 * Walks every particle shape in the DAG depth-first and writes the Dynamics section. Each sprite
 * system whose emitter already has a dynamic identifier becomes a ParticleSystem element with its
 * emitter settings, its field children, and the shape and material identifiers it allocates.
 * ParticleSystemLinks searches once per system for the connected emitter, mesh, shader and fields.
 * The element needs a found shader and an emitter identifier, and warnings name each link that was
 * not found.
 */
#include "exporter/dynamics/DynamicsExporter.h"

#include "exporter/dynamics/ParticleFields.h"
#include "exporter/dynamics/ParticleSystemAttributes.h"
#include "exporter/dynamics/ParticleSystemLinks.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MDagPath.h>
#include <maya/MFnParticleSystem.h>
#include <maya/MGlobal.h>
#include <maya/MItDag.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <string>

namespace k7r {

namespace {

// Warnings go to the host's script output with the system's partial path, so several systems can
// be told apart; they do not stop the export.
void warnAbout(const char* what, MFnParticleSystem& particle)
{
    MGlobal::displayWarning(MString("k7rExport: ") + what + " ("
                            + particle.partialPathName() + ")\n");
}

} // namespace

// Only the unit scale is kept; the context is passed to each write call for its identifier maps.
DynamicsExporter::DynamicsExporter(const ExportContext& context) : unitScale(context.unitScale)
{
}

bool DynamicsExporter::writeDynamics(ExportContext& context, std::ostream& out)
{
    MStatus status;
    // A failing iterator ends the section before its opening tag, so the document never gets a
    // half-open Dynamics element.
    MItDag particles(MItDag::kDepthFirst, MFn::kParticle, &status);
    if (status != MS::kSuccess)
        return false;
    out << "  <Dynamics>\n";
    for (; !particles.isDone(); particles.next()) {
        MDagPath path;
        particles.getPath(path);
        MFnParticleSystem particle(path);
        writeParticleSystem(particle, context, out);
    }
    out << "  </Dynamics>\n";
    return true;
}

void DynamicsExporter::writeParticleSystem(MFnParticleSystem& particle, ExportContext& context,
                                           std::ostream& out)
{
    // Any other render type is skipped with one warning and no link search.
    if (particle.renderType() != MFnParticleSystem::kSprites) {
        warnAbout("ParticleSystem only Sprites supported", particle);
        return;
    }
    ParticleSystemLinks links(particle);
    // The element is written first; the checks below are independent of it, and each missing link
    // gives its own warning.
    if (links.found(ParticleSystemLinks::Shader))
        writeParticleSystemElement(particle, links, context, out);
    if (!links.found(ParticleSystemLinks::Mesh))
        warnAbout("Emitter Shape not found", particle);
    if (!links.found(ParticleSystemLinks::Shader))
        warnAbout("Shader not found", particle);
}

void DynamicsExporter::writeParticleSystemElement(const MFnParticleSystem& particle,
                                                  ParticleSystemLinks& links,
                                                  ExportContext& context, std::ostream& out) const
{
    // Only emitters the Scene section wrote have an identifier; looking one
    // up must not hand out a new one.
    const std::string emitterName = links.emitter.partialPathName().asChar();
    const auto dynamicId = context.dynamicIdMap.find(emitterName);
    // An emitter without an identifier gets no element and no warning of its own.
    if (dynamicId == context.dynamicIdMap.end())
        return;
    out << "    <ParticleSystem";
    writeXmlAttribute(out, "name", emitterName);
    writeXmlAttribute(out, "dynamicId", dynamicId->second);
    writeXmlAttribute(out, "type", "sprite");
    writeParticleSystemAttributes(links.emitter, particle, unitScale, out);
    // The Shapes and Materials passes export what these identifiers name.
    writeXmlAttribute(out, "emitterShapeId",
                      getOrAddId(context.shapeIdMap, links.mesh.partialPathName().asChar()));
    writeXmlAttribute(out, "materialId",
                      getOrAddId(context.materialIdMap, links.shader.name().asChar()));
    // The element is still open after the settings; writeFieldElements either closes it or gives
    // it children, so it has to be the last call here.
    writeFieldElements(links, out);
}

// Ends the element: it closes itself when no field acts on the particles,
// otherwise it holds the gravity field, then the air field.
void DynamicsExporter::writeFieldElements(const ParticleSystemLinks& links,
                                          std::ostream& out) const
{
    const bool gravity = links.found(ParticleSystemLinks::Gravity);
    const bool air = links.found(ParticleSystemLinks::Air);
    // With no field the element closes itself, as "<ParticleSystem .../>"; gravity alone gives
    // ">", one Gravity line and the closing tag.
    if (!gravity && !air) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    if (gravity)
        writeGravityElement(links.gravity, unitScale, out);
    if (air)
        writeAirElement(links.air, unitScale, out);
    // Indented four spaces to match the opening tag written in writeParticleSystemElement.
    out << "    </ParticleSystem>\n";
}

} // namespace k7r
