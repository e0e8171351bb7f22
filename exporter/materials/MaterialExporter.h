// The writer of the document's Files and Materials sections. The Materials
// section is rendered first, as writing the materials hands out the file
// identifiers of their textures and custom files; the Files section then
// lists exactly those files and is placed ahead of it in the document.
#pragma once

#include "exporter/common/ExportContext.h"
#include "exporter/materials/TextureKind.h"

#include <cstdint>
#include <ostream>
#include <string>

class MFnDependencyNode;
class MFnLambertShader;
class MObject;

namespace k7r {

struct MaterialRecord;

class MaterialExporter {
public:
    // Takes the flags relativePaths, shapes and verbose (floatEpsilon
    // changes nothing these sections write), the scene's directory and the
    // output document's.
    explicit MaterialExporter(const ExportContext& context);

    // Renders both sections and appends the Files text, then the Materials
    // text, to `out`.
    bool writeFilesAndMaterials(ExportContext& context, std::ostream& out);

    // One Material element per lambert, phong and blinn shader, in the
    // host's order; other shaders of the lambert family get a warning. With
    // shapes only the shaders the earlier passes gave a material identifier
    // are written; without, every supported shader gets one.
    bool writeMaterials(ExportContext& context, std::ostream& out);

    // One File element per texture node that has a file identifier, then
    // one per custom file.
    bool writeFiles(const IdMap& fileIdMap, const CustomFileIdMap& customFileIdMap,
                    std::ostream& out) const;

    // One File element: the path completed, with "/" separators and made
    // relative on request.
    bool writeFile(std::string path, std::uint32_t fileId,
                   const std::string& sourceImagesDirectory, std::ostream& out) const;

    // Writes the texture child of a file texture node (exactly that type) and
    // returns 1; returns 0 for any other node.
    static int writeTextureReference(const MObject& node, IdMap& fileIdMap, TextureKind kind,
                                     bool hasBumpDepth, float bumpDepth, float refractiveIndex,
                                     std::ostream& out);

    // Writes the texture children that `node` leads to for `kind`, through
    // environment spheres, bump nodes and layered textures; returns how many.
    static unsigned writeTextureSource(const MFnLambertShader& shader, const MObject& node,
                                       IdMap& fileIdMap, std::ostream& out, TextureKind kind);

    // The texture children of the shader input `plugName` (its first
    // source); 0 when the input has no source.
    static unsigned writePlugTextures(const MFnLambertShader& shader, IdMap& fileIdMap,
                                      const char* plugName, std::ostream& out, TextureKind kind);

private:
    // Reads what the Material element of a supported shader shows.
    void readMaterial(const MObject& node, ExportContext& context, MaterialRecord& material) const;
    void writeMaterial(const MaterialRecord& material, ExportContext& context,
                       std::ostream& out) const;

    bool relativePaths;
    bool shapesExported;
    bool verbose;
    std::string sceneDirectory;
    std::string exportDirectory;
    // The two directories with A to Z in lower case, to compare paths
    // without regard to letter case.
    std::string lowerSceneDirectory;
    std::string lowerExportDirectory;
};

} // namespace k7r
