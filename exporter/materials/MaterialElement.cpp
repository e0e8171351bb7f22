// Writing one Material element: the start tag's attributes from a table, then
// the planar reflection and refraction maps, the custom shader's parameters
// and textures, and the texture children.
#include "exporter/materials/MaterialExporter.h"

#include "exporter/common/AppendText.h"
#include "exporter/materials/MaterialRecord.h"
#include "exporter/xml/XmlAttribute.h"

namespace k7r {

namespace {

// One attribute of the start tag: written when `present` holds.
struct MaterialAttribute {
    // Decides from the record whether this attribute appears in the start tag.
    bool (*present)(const MaterialRecord& material);
    // Writes this single attribute into the still-open start tag.
    void (*write)(std::ostream& out, const MaterialRecord& material);
};

// The predicate for attributes every Material element carries: name, materialId, specularColor and
// ambientColor.
bool always(const MaterialRecord&)
{
    return true;
}

// The rows appear in the start tag in table order; a new attribute needs a row that pairs its
// condition with its writer.
const MaterialAttribute materialAttributes[] = {
    {always,
     [](std::ostream& out, const MaterialRecord& m) { writeXmlAttribute(out, "name", m.name); }},
    {always,
     [](std::ostream& out, const MaterialRecord& m) {
         writeXmlAttribute(out, "materialId", m.materialId);
     }},
    {[](const MaterialRecord& m) { return m.hasColor; },
     [](std::ostream& out, const MaterialRecord& m) {
         // A single attribute, named by the emissive flag, carries four components, the last being
         // the alpha taken from transparency.
         writeXmlAttribute(out, m.emissive ? "emissiveColor" : "diffuseColor", m.color[0],
                           m.color[1], m.color[2], m.color[3]);
     }},
    {[](const MaterialRecord& m) { return m.hasCosPower; },
     [](std::ostream& out, const MaterialRecord& m) {
         writeXmlAttribute(out, "cosPower", m.cosPower);
     }},
    {always,
     [](std::ostream& out, const MaterialRecord& m) {
         // For a lambert shader this keeps the record's default of 0,0,0.
         writeXmlAttribute(out, "specularColor", m.specular[0], m.specular[1], m.specular[2]);
     }},
    {always,
     [](std::ostream& out, const MaterialRecord& m) {
         writeXmlAttribute(out, "ambientColor", m.ambient[0], m.ambient[1], m.ambient[2]);
     }},
    {[](const MaterialRecord& m) { return m.alphaBlending; },
     [](std::ostream& out, const MaterialRecord&) { writeXmlAttribute(out, "alphaBlending", true); }},
    {[](const MaterialRecord& m) { return m.custom.hasCustomShader; },
     [](std::ostream& out, const MaterialRecord& m) {
         // customShaderId is set in readMaterial only when a custom shader exists, so this row is
         // guarded by the same flag.
         writeXmlAttribute(out, "customShaderId", m.customShaderId);
     }},
    {[](const MaterialRecord& m) {
         // A variation read without a customShader attribute is dropped here.
         return m.custom.hasCustomShader && !m.custom.customShaderVariation.empty();
     },
     [](std::ostream& out, const MaterialRecord& m) {
         writeXmlAttribute(out, "customShaderVariation", m.custom.customShaderVariation);
     }},
};

// Without a reflection texture, a refractive index other than 1 (a NaN too)
// asks for a planar reflection map.
void writePlanarReflection(const MaterialRecord& material, std::ostream& out)
{
    // For example, with refractiveIndex 1.33 and no reflection texture, the map is written with
    // bumpScale 0.1 unless the shader's reflectionMapBumpScale attribute sets another value.
    if (material.hasReflectionTexture || material.refractiveIndex == 1.0f)
        return;
    out << "      <Reflectionmap";
    writeXmlAttribute(out, "type", "planar");
    writeXmlAttribute(out, "refractiveIndex", material.refractiveIndex);
    writeXmlAttribute(out, "bumpScale", material.custom.reflectionMapBumpScale);
    // Written only when it differs from the 512 default in CustomMaterialAttributes.
    if (material.custom.reflectionMapResolution != 512)
        writeXmlAttribute(out, "resolution", material.custom.reflectionMapResolution);
    out << "/>\n";
}

void writeRefraction(const MaterialRecord& material, std::ostream& out)
{
    if (!material.refractions)
        return;
    out << "      <Refractionmap";
    writeXmlAttribute(out, "type", "planar");
    // The coefficient is 1 minus the shader's lightAbsorbance, as readRefraction computes it.
    writeXmlAttribute(out, "coeff", material.refractionCoefficient);
    // Fixed here; the reflectionMapBumpScale attribute does not affect it.
    writeXmlAttribute(out, "bumpScale", 0.1f);
    out << "/>\n";
}

// The custom shader's parameters, then its textures, each texture path
// taking a file identifier of its own.
void writeCustomShaderInputs(const MaterialRecord& material, ExportContext& context,
                             std::ostream& out)
{
    // Parameters and textures read from a shader that has no customShader attribute are never
    // written.
    if (!material.custom.hasCustomShader)
        return;
    for (const auto& parameter : material.custom.parameters) {
        out << "      <CustomParameter";
        writeXmlAttribute(out, "name", parameter.first);
        writeXmlAttribute(out, "value", parameter.second);
        out << "/>\n";
    }
    for (const auto& texture : material.custom.textures) {
        const std::string& path = texture.second;
        // The prefix keeps custom-texture keys apart from the "materialCustomShaderFile_" keys of
        // shader files that have the same path.
        const std::uint32_t fileId =
            getOrAddId(context.fileIdMap, "materialCustomShaderTexture_" + path);
        // emplace leaves an existing entry for this path untouched; writeFiles turns each entry
        // into a File element.
        context.customFileIdMap.emplace(path, fileId);
        out << "      <Custommap";
        writeXmlAttribute(out, "name", texture.first);
        writeXmlAttribute(out, "fileId", fileId);
        out << "/>\n";
    }
}

} // namespace

// The children follow a fixed order: reflection map, refraction map, custom inputs, then the
// texture children. Those children were already rendered into the record by readMaterial, so this
// function only copies them.
void MaterialExporter::writeMaterial(const MaterialRecord& material, ExportContext& context,
                                     std::ostream& out) const
{
    out << "    <Material";
    for (const MaterialAttribute& attribute : materialAttributes) {
        if (attribute.present(material))
            attribute.write(out, material);
    }
    out << ">\n";
    writePlanarReflection(material, out);
    writeRefraction(material, out);
    writeCustomShaderInputs(material, context, out);
    // The texture children come in the order colour, normal, reflection, gloss, as readMaterial
    // appended them.
    appendText(out, material.textureChildren);
    out << "    </Material>\n";
}

} // namespace k7r
