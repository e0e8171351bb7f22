// SceneExporter::writeMeshShape: the Shape element of a polygon mesh. Beside
// the shape identifier it carries the rigid-body settings, the shadow flags,
// the material identifiers of its shading groups and, with skin weights, the
// node identifiers of the joints that bind it.
#include "exporter/scene/SceneExporter.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/scene/ElementAttributes.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MObjectArray.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace k7r {

namespace {

// The rigid-body flags in precedence order: only the first that is set is
// written.
const struct {
    const char* mayaAttribute;
    const char* xmlAttribute;
    bool preset;
} physicsFlags[] = {
    {"k7R_kinematic", "kinematic", false},
    {"k7R_dynamic", "dynamic", false},
    {"k7R_static", "static", true},
};

// Writes the rigid-body flag of the transform; a compound child takes its
// body from the compound and writes none. True when the transform is a
// rigid body or a compound child, so its physics settings follow.
bool writePhysicsFlag(const MFnDependencyNode& transform, std::ostream& out)
{
    bool compoundChild = false;
    getBoolAttribute(transform, "k7R_compoundChild", compoundChild);
    const char* flag = nullptr;
    for (const auto& row : physicsFlags) {
        bool value = row.preset;
        getBoolAttribute(transform, row.mayaAttribute, value);
        if (value && flag == nullptr)
            flag = row.xmlAttribute;
    }
    if (flag != nullptr && !compoundChild)
        writeXmlAttribute(out, flag, true);
    return flag != nullptr || compoundChild;
}

void writeDecalLayer(const MFnDependencyNode& transform, std::ostream& out)
{
    int decalLayer = 0;
    getIntAttribute(transform, "k7R_decalLayer", decalLayer);
    if (decalLayer != 0)
        writeXmlAttribute(out, "decalLayer", decalLayer);
}

// The largest per-face shading-group index: -2 without faces, -1 when no face
// has a shading group.
int largestFaceIndex(const MIntArray& indices)
{
    int largest = -2;
    for (unsigned i = 0; i < indices.length(); ++i)
        largest = std::max(largest, indices[i]);
    return largest;
}

// The name of the surface shader connected to the shading group. Warns and
// returns false when the group has no surfaceShader plug or nothing feeds it.
bool surfaceShaderName(const MObject& group, MString& name)
{
    MFnDependencyNode groupNode(group);
    MStatus status;
    MPlug plug = groupNode.findPlug("surfaceShader", true, &status);
    if (status != MS::kSuccess) {
        MGlobal::displayWarning("k7rExport: ShadingGroup surfaceShader attribute not found ("
                                + groupNode.name() + ")\n");
        return false;
    }
    MPlugArray sources;
    plug.connectedTo(sources, true, false);
    if (sources.length() == 0) {
        MGlobal::displayWarning(
            "k7rExport: ShadingGroup surfaceShader attribute source plug not found ("
            + groupNode.name() + ")\n");
        return false;
    }
    MObject shader = sources[0].node();
    name = MFnDependencyNode(shader).name();
    return true;
}

// Every shading group up to the largest index a face uses is listed, also
// one that no face uses; one whose shader cannot be found is left out. A
// mesh without any listed group gets the default material "lambert1". The
// same shader under two groups is listed twice.
std::string materialIds(MFnMesh& mesh, IdMap& materialIdMap)
{
    MObjectArray shaders;
    MIntArray indices;
    mesh.getConnectedShaders(0, shaders, indices);
    // A face index past the host's shading-group array names no group.
    const int last =
        std::min(largestFaceIndex(indices), static_cast<int>(shaders.length()) - 1);
    std::ostringstream ids;
    bool written = false;
    for (int i = 0; i <= last; ++i) {
        MString shader;
        if (!surfaceShaderName(shaders[static_cast<unsigned>(i)], shader))
            continue;
        if (written)
            ids << ", ";
        ids << getOrAddId(materialIdMap, shader.asChar());
        written = true;
    }
    if (!written)
        ids << getOrAddId(materialIdMap, "lambert1");
    return ids.str();
}

// One entry per existing element of the skin cluster's "matrix" array, in
// physical order, separated by blanks: the node identifier of the joint that
// drives it, or nothing when no single source drives it or the joint has not
// been written yet (its record comes with its element, in document order).
std::string skinBindNodeIds(const MFnSkinCluster& skinCluster, const NodeMap& nodeMap)
{
    MStatus status;
    MPlug matrix = skinCluster.findPlug("matrix", &status);
    std::ostringstream ids;
    for (unsigned i = 0; i < matrix.numElements(); ++i) {
        if (i > 0)
            ids << ' ';
        MPlugArray sources;
        matrix.elementByPhysicalIndex(i).connectedTo(sources, true, false);
        if (sources.length() != 1)
            continue;
        MObject joint = sources[0].node();
        const auto found = nodeMap.find(MFnDagNode(joint).partialPathName().asChar());
        if (found != nodeMap.end())
            ids << found->second.nodeId;
    }
    return ids.str();
}

} // namespace

void SceneExporter::writeMeshShape(MFnTransform& transform, MFnMesh& mesh,
                                   ExportContext& context, std::ostream& out)
{
    const std::uint32_t shapeId = getOrAddId(context.shapeIdMap, mesh.partialPathName().asChar());
    out << '<' << elementTagName(SceneElementKind::MeshShape);
    writeTransformAttributes(transform, context.nodeMap, out, true, false);
    writeXmlAttribute(out, "shapeId", shapeId);
    if (writePhysicsFlag(transform, out))
        writeExtraAttributes(transform, shapePhysicsAttributes, shapePhysicsAttributeCount, out);
    writeShadowAttributes(mesh, out);
    writeDecalLayer(transform, out);
    writeNonRenderable(transform, out);
    writeXmlAttribute(out, "materialIds", materialIds(mesh, context.materialIdMap));
    MFnSkinCluster skinCluster;
    if (options.skinWeights && findSkinCluster(mesh, skinCluster))
        writeXmlAttribute(out, "skinBindNodeIds", skinBindNodeIds(skinCluster, context.nodeMap));
}

} // namespace k7r
