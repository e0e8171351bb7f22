// SceneExporter::writeNode: which transforms are exported, which element each
// becomes, and the nesting of their child transforms.
#include "exporter/scene/SceneExporter.h"

#include "exporter/xml/XmlAttribute.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/scene/ElementAttributes.h"

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MFnCamera.h>
#include <maya/MFnLight.h>
#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace k7r {

// The element kind and its child, and the child transforms to nest.
struct SceneExporter::ChildScan {
    SceneElementKind kind = SceneElementKind::TransformGroup;
    unsigned kindChild = 0;
    std::vector<unsigned> transforms;
};

namespace {

bool isCompassName(const char* name)
{
    return std::strcmp(name, "CubeCompass") == 0 || std::strcmp(name, "ViewCompass") == 0;
}

bool isManipulatorName(const char* name)
{
    return std::strstr(name, "Manipulator") != nullptr
        || std::strstr(name, "UniversalManip") != nullptr;
}

} // namespace

// An element whose start tag is written and whose child transforms are
// still to come.
struct SceneExporter::OpenElement {
    MObject transform;
    ChildScan scan;
    std::size_t nextChild = 0;
};

// Depth-first, children in child order, as the nesting of the elements asks.
// The open elements are kept in a vector rather than in nested calls: the
// scene decides how deep the hierarchy is, and the host's thread may have as
// little as 1 MiB of stack.
void SceneExporter::writeNode(ExportContext& context, MFnTransform& transform,
                              std::ostream& out, std::uint32_t depth)
{
    std::vector<OpenElement> open(1);
    if (!writeStartTag(context, transform, out, depth, open.back().scan))
        return;
    open.back().transform = transform.object();
    while (!open.empty()) {
        OpenElement& element = open.back();
        const std::uint32_t elementDepth = depth + static_cast<std::uint32_t>(open.size() - 1);
        if (element.nextChild == element.scan.transforms.size()) {
            writeIndent(out, elementDepth);
            out << "</" << elementTagName(element.scan.kind) << ">\n";
            open.pop_back();
            continue;
        }
        MObject child = MFnTransform(element.transform).child(
            element.scan.transforms[element.nextChild++]);
        MFnTransform childTransform(child);
        OpenElement childElement;
        if (writeStartTag(context, childTransform, out, elementDepth + 1, childElement.scan)) {
            childElement.transform = child;
            open.push_back(std::move(childElement));
        }
    }
}

// Writes the transform's element up to the end of its start tag, or nothing
// when the transform is left out. True when the element stays open for the
// child transforms that `scan` lists; an element without any is closed
// with "/>".
bool SceneExporter::writeStartTag(ExportContext& context, MFnTransform& transform,
                                  std::ostream& out, std::uint32_t depth, ChildScan& scan)
{
    if (isFilteredOut(transform) || !scanChildren(transform, scan))
        return false;

    writeIndent(out, depth);
    bool ownClipDistance = false;
    if (scan.kind == SceneElementKind::TransformGroup)
        writeTransformGroup(transform, context.nodeMap, out);
    else
        ownClipDistance = writeKindElement(transform, scan, context, out);
    // An attribute may appear only once in a start tag: an element's own
    // clipDistance replaces the transform's.
    writeElementMasks(transform, !ownClipDistance, out);
    writeNodeId(transform, context.nodeMap, out);

    if (scan.transforms.empty()) {
        out << "/>\n";
        return false;
    }
    out << ">\n";
    return true;
}

const char* SceneExporter::elementTagName(SceneElementKind kind)
{
    switch (kind) {
    case SceneElementKind::MeshShape:
    case SceneElementKind::CurveShape:
        return "Shape";
    case SceneElementKind::Light:
        return "Light";
    case SceneElementKind::Camera:
        return "Camera";
    case SceneElementKind::Dynamic:
        return "Dynamic";
    case SceneElementKind::TransformGroup:
        break;
    }
    return "TransformGroup";
}

// The first filter that applies leaves out the transform and everything below it.
bool SceneExporter::isFilteredOut(MFnTransform& transform) const
{
    if (options.selection) {
        MDagPath path;
        transform.getPath(path);
        if (!selectionList.hasItem(path))
            return true;
    }
    const MString name = transform.name();
    if (isCompassName(name.asChar()) || isManipulatorName(name.asChar()))
        return true;
    const MObject object = transform.object();
    if (!options.ik && (object.hasFn(MFn::kIkHandle) || object.hasFn(MFn::kIkEffector)))
        return true;
    return transform.isIntermediateObject() || transform.inUnderWorld()
        || transform.isDefaultNode();
}

// False when a child leaves the whole subtree out; one such child outweighs
// every other.
bool SceneExporter::scanChildren(MFnTransform& transform, ChildScan& scan) const
{
    const MString name = transform.name();
    for (unsigned i = 0; i < transform.childCount(); ++i) {
        MObject child = transform.child(i);
        if (!scanChild(child, i, name.asChar(), scan))
            return false;
    }
    return true;
}

// Classifies one child; a later matching child replaces the kind an earlier
// one chose. Emitters are tested before transforms, so an emitter is never
// nested as a child transform.
bool SceneExporter::scanChild(MObject& child, unsigned index, const char* transformName,
                              ChildScan& scan) const
{
    auto choose = [&](SceneElementKind kind) {
        scan.kind = kind;
        scan.kindChild = index;
    };
    if (child.hasFn(MFn::kEmitter)) {
        choose(SceneElementKind::Dynamic);
    } else if (child.hasFn(MFn::kMesh)) {
        if (!options.shapes)
            return false;
        MFnMesh mesh(child);
        if (!mesh.isIntermediateObject())
            choose(SceneElementKind::MeshShape);
    } else if (child.hasFn(MFn::kNurbsCurve)) {
        if (!options.shapes || !options.nurbsCurves)
            return false;
        choose(SceneElementKind::CurveShape);
    } else if (child.hasFn(MFn::kLight)) {
        if (!options.lights)
            return false;
        choose(SceneElementKind::Light);
    } else if (child.hasFn(MFn::kCamera)) {
        // The default cameras are recognised by their transform's name.
        if (!options.cameras
            || (!options.defaultCameras && isDefaultCameraName(transformName)))
            return false;
        choose(SceneElementKind::Camera);
    } else if (child.hasFn(MFn::kTransform)) {
        scan.transforms.push_back(index);
    }
    return true;
}

// Hands the element to the writer of its kind, attached to the chosen child.
bool SceneExporter::writeKindElement(MFnTransform& transform, const ChildScan& scan,
                                     ExportContext& context, std::ostream& out)
{
    MObject child = transform.child(scan.kindChild);
    switch (scan.kind) {
    case SceneElementKind::MeshShape: {
        MFnMesh mesh(child);
        writeMeshShape(transform, mesh, context, out);
        break;
    }
    case SceneElementKind::CurveShape: {
        MFnNurbsCurve curve(child);
        writeCurveShape(transform, curve, context, out);
        break;
    }
    case SceneElementKind::Light: {
        MFnLight light(child);
        writeLight(transform, light, context, out);
        break;
    }
    case SceneElementKind::Camera: {
        MFnCamera camera(child);
        writeCamera(transform, camera, context, out);
        break;
    }
    case SceneElementKind::Dynamic: {
        MFnTransform emitter(child);
        return writeDynamic(emitter, context, out);
    }
    case SceneElementKind::TransformGroup:
        break;
    }
    return false;
}

void SceneExporter::writeTransformGroup(MFnTransform& transform, NodeMap& nodeMap,
                                        std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::TransformGroup);
    writeTransformAttributes(transform, nodeMap, out, true, true);
    bool joint = false;
    getBoolAttribute(transform, "k7R_joint", joint);
    if (joint) {
        writeXmlAttribute(out, "joint", true);
        writeExtraAttributes(transform, jointAttributes, jointAttributeCount, out);
        writeJointLimits(transform, out);
    } else {
        writeExtraAttributes(transform, transformGroupAttributes, transformGroupAttributeCount,
                             out);
    }
}

// Rotation limits in degrees; translation limits as the host gives them, in
// its internal unit (no unit scale).
void SceneExporter::writeJointLimits(MFnTransform& transform, std::ostream& out) const
{
    static const struct {
        MFnTransform::LimitType limit;
        bool toDegrees;
        const char* name;
    } limits[] = {
        {MFnTransform::kRotateMinX, true, "rotMinX"},
        {MFnTransform::kRotateMinY, true, "rotMinY"},
        {MFnTransform::kRotateMinZ, true, "rotMinZ"},
        {MFnTransform::kRotateMaxX, true, "rotMaxX"},
        {MFnTransform::kRotateMaxY, true, "rotMaxY"},
        {MFnTransform::kRotateMaxZ, true, "rotMaxZ"},
        {MFnTransform::kTranslateMinX, false, "transMinX"},
        {MFnTransform::kTranslateMinY, false, "transMinY"},
        {MFnTransform::kTranslateMinZ, false, "transMinZ"},
        {MFnTransform::kTranslateMaxX, false, "transMaxX"},
        {MFnTransform::kTranslateMaxY, false, "transMaxY"},
        {MFnTransform::kTranslateMaxZ, false, "transMaxZ"},
    };
    for (const auto& entry : limits)
        writeLimitAttribute(entry.limit, transform, entry.toDegrees, entry.name, out);
}

void SceneExporter::writeLimitAttribute(MFnTransform::LimitType limit, MFnTransform& transform,
                                        bool toDegrees, const char* name, std::ostream& out)
{
    if (!transform.isLimited(limit))
        return;
    double value = transform.limitValue(limit);
    if (toDegrees)
        value = radiansToDegrees(value);
    writeXmlAttribute(out, name, value);
}

// The masks and clip distance that every element kind takes from its transform.
void SceneExporter::writeElementMasks(MFnTransform& transform, bool writeClipDistance,
                                      std::ostream& out) const
{
    int objectMask = 255;
    if (getIntAttribute(transform, "k7R_objectMask", objectMask) && objectMask != 255)
        writeXmlAttribute(out, "objectMask", objectMask);
    std::int32_t lightMask = 0xFFFF;
    if (getHexAttribute(transform, "k7R_lightMask", lightMask) && lightMask != 0xFFFF)
        writeXmlAttribute(out, "lightMask", lightMask);
    float clipDistance = 0.0f;
    if (writeClipDistance && readClipDistance(transform, clipDistance))
        writeXmlAttribute(out, "clipDistance", clipDistance);
}

} // namespace k7r
