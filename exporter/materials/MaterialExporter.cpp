/*
 * Builds the Materials section and, from the file identifiers that building it hands out, the
 * Files section. writeMaterials walks the lambert-family nodes, keeps the supported kinds that
 * have or may get a material identifier, fills a MaterialRecord through readMaterial and prints it
 * with writeMaterial. Both of these add entries to context.fileIdMap and context.customFileIdMap.
 * writeFiles reads those maps, so it must run after writeMaterials has finished.
 */
#include "exporter/materials/MaterialExporter.h"

#include "exporter/common/AppendText.h"
#include "exporter/common/AsciiLowerCase.h"
#include "exporter/materials/MaterialRecord.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <sstream>

namespace k7r {

namespace {

// The shader types a Material element can describe.
bool supportedShaderKind(const MObject& node, MaterialRecord::ShaderKind& kind)
{
    // apiType gives the node's exact type, so phong and blinn nodes reach their own cases, and
    // other types derived from lambert fall to the default case.
    switch (node.apiType()) {
    case MFn::kLambert:
        kind = MaterialRecord::ShaderKind::Lambert;
        return true;
    case MFn::kPhong:
        kind = MaterialRecord::ShaderKind::Phong;
        return true;
    case MFn::kBlinn:
        kind = MaterialRecord::ShaderKind::Blinn;
        return true;
    default:
        return false;
    }
}

void warnUnsupportedShader(const MObject& node, const MString& name)
{
    MGlobal::displayWarning(MString("Unsupported shader type (only lambert and phong "
                                    "supported): ") +
                            name + " is of type " + node.apiTypeStr());
}

} // namespace

// The lower-case copies are made once here so that writeFile can compare every file path against
// them without regard to letter case.
MaterialExporter::MaterialExporter(const ExportContext& context)
    : relativePaths(context.options.relativePaths),
      shapesExported(context.options.shapes),
      verbose(context.options.verbose),
      sceneDirectory(context.sceneDirectory),
      exportDirectory(context.output.directory),
      lowerSceneDirectory(toLowerAscii(sceneDirectory)),
      lowerExportDirectory(toLowerAscii(exportDirectory))
{
}

bool MaterialExporter::writeFilesAndMaterials(ExportContext& context, std::ostream& out)
{
    // Both sections go into buffers first, so a failure in either leaves `out` untouched.
    std::ostringstream materials;
    std::ostringstream files;
    if (!writeMaterials(context, materials))
        return false;
    if (!writeFiles(context.fileIdMap, context.customFileIdMap, files))
        return false;
    // Files goes ahead of Materials in the document even though it is rendered second.
    appendText(out, files);
    appendText(out, materials);
    return true;
}

bool MaterialExporter::writeMaterials(ExportContext& context, std::ostream& out)
{
    out << "  <Materials>\n";
    // The iterator yields every node of the lambert family, including derived shader types.
    for (MItDependencyNodes it(MFn::kLambert); !it.isDone(); it.next()) {
        const MObject node = it.item();
        MaterialRecord material;
        const MString name = MFnDependencyNode(node).name();
        // Every unsupported shader is reported, used by a shape or not.
        if (!supportedShaderKind(node, material.kind)) {
            warnUnsupportedShader(node, name);
            continue;
        }
        material.name = name.asChar();
        // With shapes, only the shaders the shapes use; without, all of them.
        const auto known = context.materialIdMap.find(material.name);
        // For example, with shapes exported, a shader "blinn1" that no shape used has no entry and
        // is skipped; without shapes it receives a new identifier.
        if (known != context.materialIdMap.end())
            material.materialId = known->second;
        else if (shapesExported)
            continue;
        else
            material.materialId = getOrAddId(context.materialIdMap, material.name);
        if (verbose)
            MGlobal::displayInfo(MString("Shader: ") + name);
        // Reading a material writes its texture children and adds their file identifiers to
        // context, which writeFiles lists later.
        readMaterial(node, context, material);
        writeMaterial(material, context, out);
    }
    out << "  </Materials>\n\n";
    return true;
}

} // namespace k7r
