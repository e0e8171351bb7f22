// Reading a supported shader (lambert, phong, blinn) into its Material record:
// colours, texture children, cosine power, specular colour, alpha blending,
// reflection and refraction settings and the custom attributes.
#include "exporter/materials/MaterialExporter.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/materials/MaterialRecord.h"

#include <maya/MColor.h>
#include <maya/MFnBlinnShader.h>
#include <maya/MFnLambertShader.h>
#include <maya/MFnPhongShader.h>
#include <maya/MFnReflectShader.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <cmath>

namespace k7r {

namespace {

void copyColor(const MColor& from, float* to)
{
    to[0] = from.r;
    to[1] = from.g;
    to[2] = from.b;
}

// Blinn's highlight is approximated by a phong cosine power, in single
// precision. An eccentricity or roll-off of 0 gives an infinite power.
float blinnCosPower(const MFnBlinnShader& blinn)
{
    const float e = blinn.eccentricity() * blinn.specularRollOff();
    return (1.0f / std::log(0.7f * e + 1.01f)) / e;
}

// The diffuse (or emissive) colour, unless the colour input gave a texture.
void readColor(const MFnLambertShader& shader, IdMap& fileIdMap, MaterialRecord& material)
{
    const TextureKind kind = material.emissive ? TextureKind::Emissivemap : TextureKind::Texture;
    if (MaterialExporter::writePlugTextures(shader, fileIdMap, "color", material.textureChildren,
                                            kind) > 0)
        return;
    material.hasColor = true;
    copyColor(shader.color(), material.color);
    // Alpha is the opposite of the transparency's brightest channel.
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
    shader.transparency().get(MColor::kHSV, hue, saturation, value);
    material.color[3] = 1.0f - value;
}

// Phong and blinn: cosine power, reflection texture and specular colour.
void readReflective(const MObject& node, IdMap& fileIdMap, MaterialRecord& material)
{
    const MFnReflectShader shader(node);
    material.hasCosPower = true;
    if (material.kind == MaterialRecord::ShaderKind::Phong)
        material.cosPower = MFnPhongShader(node).cosPower();
    else
        material.cosPower = blinnCosPower(MFnBlinnShader(node));

    material.specular[0] = material.specular[1] = material.specular[2] = 1.0f;
    material.hasReflectionTexture =
        MaterialExporter::writePlugTextures(shader, fileIdMap, "reflectedColor",
                                            material.textureChildren,
                                            TextureKind::Reflectionmap) > 0;
    if (MaterialExporter::writePlugTextures(shader, fileIdMap, "specularColor",
                                            material.textureChildren, TextureKind::Glossmap) == 0)
        copyColor(shader.specularColor(), material.specular);
    if (material.kind == MaterialRecord::ShaderKind::Blinn) {
        MGlobal::displayWarning(MString("Blinn shader type is not directly supported, "
                                        "approximating to phong shader (only lambert and phong "
                                        "supported): ") +
                                material.name.c_str());
    }
}

void readRefraction(const MFnLambertShader& shader, MaterialRecord& material)
{
    material.refractiveIndex = shader.refractiveIndex();
    getBoolAttribute(shader, "refractions", material.refractions);
    float absorbance = 1.0f;
    getFloatAttribute(shader, "lightAbsorbance", absorbance);
    material.refractionCoefficient = 1.0f - absorbance;
}

} // namespace

void MaterialExporter::readMaterial(const MObject& node, ExportContext& context,
                                    MaterialRecord& material) const
{
    const MFnLambertShader shader(node);
    const MColor ambient = shader.ambientColor();
    if (!(ambient.r == 0.0f && ambient.g == 0.0f && ambient.b == 0.0f))
        copyColor(ambient, material.ambient);
    material.emissive = shader.glowIntensity() == 1.0f;

    readColor(shader, context.fileIdMap, material);
    writePlugTextures(shader, context.fileIdMap, "normalCamera", material.textureChildren,
                      TextureKind::Normalmap);
    if (material.kind != MaterialRecord::ShaderKind::Lambert)
        readReflective(node, context.fileIdMap, material);

    // A NaN translucence counts as translucent.
    material.alphaBlending = !(shader.translucenceCoeff() == 0.0f);
    readRefraction(shader, material);

    material.custom = readCustomMaterialAttributes(shader);
    if (material.custom.hasCustomShader) {
        const std::string& path = material.custom.customShader;
        material.customShaderId =
            getOrAddId(context.fileIdMap, "materialCustomShaderFile_" + path);
        context.customFileIdMap.emplace(path, material.customShaderId);
    }
}

} // namespace k7r
