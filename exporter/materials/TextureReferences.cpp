// Texture children of a Material: from what feeds one shader input down to
// the file texture nodes it comes from. Three intermediate node kinds are
// looked through, each for one kind of child only: an environment sphere
// for reflection maps, a bump node for normal maps, a layered texture (every
// layer) for colour maps. Each file texture reached writes one child element
// and takes a file identifier on its first use.
#include "exporter/materials/MaterialExporter.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnLambertShader.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MString.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace k7r {

namespace {

// A layered texture whose layers are being resolved: the layer and the
// connection of its colour that come next.
struct OpenLayeredTexture {
    MObject node;
    MPlug inputs;
    unsigned nextLayer = 0;
    MPlugArray connected;  // the current layer's colour connections
    unsigned nextConnection = 0;
};

// The layered textures on the way from the shader input to the node being
// resolved, innermost last. They are kept here rather than in nested calls,
// since the scene decides how deep layers nest. Layers are followed in both
// connection directions, so layered textures can reach themselves; one
// already on the way adds nothing, which ends such a loop without changing
// what any loop-free graph gives (a layered texture reached again on
// another branch is not on the way).
using LayeredPath = std::vector<OpenLayeredTexture>;

// Every file texture that feeds `attribute` of `node`, as `kind`.
unsigned writeFedTextures(const MObject& node, const char* attribute, IdMap& fileIdMap,
                          TextureKind kind, bool hasBumpDepth, float bumpDepth,
                          float refractiveIndex, std::ostream& out)
{
    MPlugArray sources;
    getSourcePlugs(MFnDependencyNode(node), attribute, sources);
    unsigned count = 0;
    for (unsigned i = 0; i < sources.length(); ++i) {
        count += MaterialExporter::writeTextureReference(sources[i].node(), fileIdMap, kind,
                                                         hasBumpDepth, bumpDepth,
                                                         refractiveIndex, out);
    }
    return count;
}

// A bump node's depth is written only when it differs from 1 (a NaN does).
unsigned writeBumpSource(const MObject& node, IdMap& fileIdMap, float refractiveIndex,
                         std::ostream& out)
{
    float bumpDepth = 1.0f;
    const bool read = getFloatAttribute(MFnDependencyNode(node), "bumpDepth", bumpDepth);
    const bool hasBumpDepth = read && !(bumpDepth == 1.0f);
    return writeFedTextures(node, "bumpValue", fileIdMap, TextureKind::Normalmap, hasBumpDepth,
                            bumpDepth, refractiveIndex, out);
}

// A layered texture not yet on the way is opened: the caller's loop then
// resolves its layers.
void openLayers(const MObject& node, LayeredPath& path)
{
    const auto onTheWay = [&node](const OpenLayeredTexture& open) { return open.node == node; };
    if (std::find_if(path.begin(), path.end(), onTheWay) != path.end())
        return;
    OpenLayeredTexture open;
    open.node = node;
    open.inputs = MFnDependencyNode(node).findPlug("inputs");
    path.push_back(std::move(open));
}

// Every plug on either end of the next layer's colour connections; nothing
// for a layer that is not a compound.
void readNextLayer(OpenLayeredTexture& open)
{
    const MPlug layer = open.inputs.elementByPhysicalIndex(open.nextLayer++);
    open.connected = MPlugArray();
    open.nextConnection = 0;
    if (layer.isCompound())
        layer.child(0).connectedTo(open.connected, true, true);
}

// A node is handled by the first of these kinds it has; a layered texture
// resolved as a colour map is opened on `path` and gives its count as its
// layers are resolved.
unsigned writeSource(const MFnLambertShader& shader, const MObject& node, IdMap& fileIdMap,
                     std::ostream& out, TextureKind kind, LayeredPath& path)
{
    const float refractiveIndex = shader.refractiveIndex();
    if (node.hasFn(MFn::kFileTexture)) {
        return static_cast<unsigned>(MaterialExporter::writeTextureReference(
            node, fileIdMap, kind, false, 1.0f, refractiveIndex, out));
    }
    if (node.hasFn(MFn::kEnvSphere)) {
        if (kind != TextureKind::Reflectionmap)
            return 0;
        return writeFedTextures(node, "image", fileIdMap, TextureKind::Reflectionmap, false, 1.0f,
                                refractiveIndex, out);
    }
    if (node.hasFn(MFn::kBump))
        return kind == TextureKind::Normalmap ? writeBumpSource(node, fileIdMap, refractiveIndex, out)
                                              : 0;
    if (node.hasFn(MFn::kLayeredTexture) && kind == TextureKind::Texture)
        openLayers(node, path);
    return 0;
}

} // namespace

int MaterialExporter::writeTextureReference(const MObject& node, IdMap& fileIdMap,
                                            TextureKind kind, bool hasBumpDepth, float bumpDepth,
                                            float refractiveIndex, std::ostream& out)
{
    // Nodes derived from the file texture (movies) are not file textures here.
    if (node.apiType() != MFn::kFileTexture)
        return 0;
    const std::uint32_t fileId =
        getOrAddId(fileIdMap, MFnDependencyNode(node).name().asChar());
    out << "      <" << textureElementName(kind);
    writeXmlAttribute(out, "fileId", fileId);
    if (hasBumpDepth)
        writeXmlAttribute(out, "bumpDepth", bumpDepth);
    if (kind == TextureKind::Reflectionmap) {
        writeXmlAttribute(out, "type", "cube");
        writeXmlAttribute(out, "wrap", false);
        writeXmlAttribute(out, "refractiveIndex", refractiveIndex);
        writeXmlAttribute(out, "bumpScale", 0.1f);
    }
    out << "/>\n";
    return 1;
}

// Every layer's colour of an open layered texture, in physical index order,
// is resolved as a colour map before the texture is closed: depth first, as
// the layers nest.
unsigned MaterialExporter::writeTextureSource(const MFnLambertShader& shader, const MObject& node,
                                              IdMap& fileIdMap, std::ostream& out,
                                              TextureKind kind)
{
    LayeredPath path;
    unsigned count = writeSource(shader, node, fileIdMap, out, kind, path);
    while (!path.empty()) {
        OpenLayeredTexture& open = path.back();
        if (open.nextConnection < open.connected.length()) {
            const MObject source = open.connected[open.nextConnection++].node();
            count += writeSource(shader, source, fileIdMap, out, TextureKind::Texture, path);
        } else if (open.nextLayer < open.inputs.numElements()) {
            readNextLayer(open);
        } else {
            path.pop_back();
        }
    }
    return count;
}

unsigned MaterialExporter::writePlugTextures(const MFnLambertShader& shader, IdMap& fileIdMap,
                                             const char* plugName, std::ostream& out,
                                             TextureKind kind)
{
    MPlugArray sources;
    if (!getSourcePlugs(shader, plugName, sources))
        return 0;
    return writeTextureSource(shader, sources[0].node(), fileIdMap, out, kind);
}

} // namespace k7r
