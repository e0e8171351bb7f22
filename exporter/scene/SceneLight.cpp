// SceneExporter::writeLight: the Light element: the light's type, its one
// colour (written as both the diffuse and the specular colour), shadow-map
// and decay settings where the light has them, a spot light's cone and
// projected texture, and the light masks it affects.
#include "exporter/scene/SceneExporter.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MColor.h>
#include <maya/MFn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnLight.h>
#include <maya/MFnNonExtendedLight.h>
#include <maya/MFnSpotLight.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MString.h>

#include <cstdint>

namespace k7r {

namespace {

const struct {
    MFn::Type type;
    const char* text;
} lightTypes[] = {
    {MFn::kAmbientLight, "ambient"}, {MFn::kAreaLight, "area"},
    {MFn::kDirectionalLight, "directional"}, {MFn::kPointLight, "point"},
    {MFn::kSpotLight, "spot"},
};

// Decided by the light's exact type; other kinds of light are "unknown".
const char* lightTypeText(MFn::Type type)
{
    for (const auto& row : lightTypes) {
        if (row.type == type)
            return row.text;
    }
    return "unknown";
}

// Depth-map shadows when enabled, and the decay rate, of lights that have
// them (every light but ambient ones).
void writeShadowMapAndDecay(const MObject& object, std::ostream& out)
{
    if (!object.hasFn(MFn::kNonExtendedLight))
        return;
    MFnNonExtendedLight light(object);
    if (light.useDepthMapShadows()) {
        writeXmlAttribute(out, "castShadowMap", true);
        writeXmlAttribute(out, "depthMapBias", light.depthMapBias());
        writeXmlAttribute(out, "depthMapResolution", light.depthMapResolution());
    }
    writeXmlAttribute(out, "decayRate", light.decayRate());
}

// A spot light's cone and, when a file texture (a movie too) drives its
// colour, the texture it projects.
void writeSpotAttributes(const MObject& object, IdMap& fileIdMap, std::ostream& out)
{
    if (!object.hasFn(MFn::kSpotLight))
        return;
    MFnSpotLight spot(object);
    writeXmlAttribute(out, "coneAngle", radiansToDegrees(spot.coneAngle()));
    writeXmlAttribute(out, "dropOff", spot.dropOff());
    MPlugArray sources;
    if (!getSourcePlugs(spot, "color", sources))
        return;
    MObject texture = sources[0].node();
    if (!texture.hasFn(MFn::kFileTexture))
        return;
    const MString textureName = MFnDependencyNode(texture).name();
    writeXmlAttribute(out, "projTextureId", getOrAddId(fileIdMap, textureName.asChar()));
}

// "k7R_affectedLightMasks" is hexadecimal text; 0 or text that does not
// parse writes nothing.
void writeAffectedLightMasks(const MFnDependencyNode& transform, std::ostream& out)
{
    std::int32_t masks = 0;
    if (getHexAttribute(transform, "k7R_affectedLightMasks", masks) && masks != 0)
        writeXmlAttribute(out, "affectedLightMasks", masks);
}

} // namespace

void SceneExporter::writeLight(MFnTransform& transform, MFnLight& light,
                               ExportContext& context, std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::Light);
    writeTransformAttributes(transform, context.nodeMap, out, true, false);
    const MObject object = light.object();
    const MColor color = light.color();
    writeXmlAttribute(out, "type", lightTypeText(object.apiType()));
    writeXmlAttribute(out, "diffuseColor", color.r, color.g, color.b);
    writeXmlAttribute(out, "emitDiffuse", light.lightDiffuse());
    writeXmlAttribute(out, "specularColor", color.r, color.g, color.b);
    writeXmlAttribute(out, "emitSpecular", light.lightSpecular());
    writeShadowMapAndDecay(object, out);
    // range carries the host's light intensity, not a distance: no unit scale.
    writeXmlAttribute(out, "range", light.intensity());
    writeSpotAttributes(object, context.fileIdMap, out);
    writeAffectedLightMasks(transform, out);
}

} // namespace k7r
