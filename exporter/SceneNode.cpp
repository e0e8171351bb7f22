// SceneExporter::writeNode: which transforms are exported, which element each
// becomes, and the nesting of their child transforms.
#include "exporter/SceneExporter.h"

#include "exporter/AttributeHelpers.h"

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MFnCamera.h>
#include <maya/MFnLight.h>
#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <cstring>
#include <vector>

// The element kind and its child, and the child transforms to nest.
struct SceneExporter::ChildScan {
    // TransformGroup stays the kind when no child is an emitter, a non-intermediate mesh, a curve,
    // a light or a camera.
    SceneElementKind kind = SceneElementKind::TransformGroup;
    // Child index of the child that decided `kind`; writeKindElement reads it only when the kind
    // is not TransformGroup.
    unsigned kindChild = 0;
    // Child indexes of the nested transforms, in ascending child order; writeNode recurses into
    // them in this order.
    std::vector<unsigned> transforms;
};

namespace {

// Exact, case-sensitive match on the whole name, so "CubeCompass1" is not a compass.
bool isCompassName(const char* name)
{
    return std::strcmp(name, "CubeCompass") == 0 || std::strcmp(name, "ViewCompass") == 0;
}

// Substring match anywhere in the name, so "armManipulatorGrp" is left out too.
bool isManipulatorName(const char* name)
{
    return std::strstr(name, "Manipulator") != nullptr
        || std::strstr(name, "UniversalManip") != nullptr;
}

} // namespace

void SceneExporter::writeNode(IdMap& fileIdMap, MFnTransform& transform, IdMap& shapeIdMap,
                              IdMap& materialIdMap, IdMap& dynamicIdMap, NodeMap& nodeMap,
                              std::ostream& out, std::uint32_t depth)
{
    ChildScan scan;
    // Either test can leave the transform out; returning here also skips every descendant, because
    // children are visited only from below.
    if (isFilteredOut(transform) || !scanChildren(transform, scan))
        return;

    writeIndent(out, depth);
    if (scan.kind == SceneElementKind::TransformGroup)
        writeTransformGroup(transform, nodeMap, out);
    else
        writeKindElement(transform, scan, fileIdMap, shapeIdMap, materialIdMap, dynamicIdMap,
                         nodeMap, out);
    // The kind writers leave the opening tag unclosed, so the masks and node id land in that tag;
    // they must come before the ">" or "/>" below.
    writeElementMasks(transform, out);
    writeNodeId(transform, nodeMap, out);

    // A transform with no nested transforms becomes one self-closed element, whatever its kind.
    if (scan.transforms.empty()) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    for (unsigned index : scan.transforms) {
        MObject child = transform.child(index);
        MFnTransform childTransform(child);
        // Each child runs the same filters and scan, so a left-out child drops only its own
        // subtree.
        writeNode(fileIdMap, childTransform, shapeIdMap, materialIdMap, dynamicIdMap, nodeMap,
                  out, depth + 1);
    }
    writeIndent(out, depth);
    // Closes by kind; both shape kinds close as Shape.
    switch (scan.kind) {
    case SceneElementKind::TransformGroup:
        out << "</TransformGroup>\n";
        break;
    case SceneElementKind::MeshShape:
    case SceneElementKind::CurveShape:
        out << "</Shape>\n";
        break;
    case SceneElementKind::Light:
        out << "</Light>\n";
        break;
    case SceneElementKind::Camera:
        out << "</Camera>\n";
        break;
    case SceneElementKind::Dynamic:
        out << "</Dynamic>\n";
        break;
    }
}

// The first filter that applies leaves out the transform and everything below it.
bool SceneExporter::isFilteredOut(MFnTransform& transform) const
{
    // With a selection, a transform whose own path is not in the list is left out with its whole
    // subtree, even when some of its children are selected.
    if (selection) {
        MDagPath path;
        transform.getPath(path);
        if (!selectionList.hasItem(path))
            return true;
    }
    const MString name = transform.name();
    if (isCompassName(name.asChar()) || isManipulatorName(name.asChar()))
        return true;
    const MObject object = transform.object();
    // IK handles and effectors go out only while `ik` is off.
    if (!ik && (object.hasFn(MFn::kIkHandle) || object.hasFn(MFn::kIkEffector)))
        return true;
    // These three tests apply whatever the option flags are.
    return transform.isIntermediateObject() || transform.inUnderWorld()
        || transform.isDefaultNode();
}

// False when a child leaves the whole subtree out; one such child outweighs
// every other.
bool SceneExporter::scanChildren(MFnTransform& transform, ChildScan& scan) const
{
    // Read once; scanChild needs it only for the default-camera test.
    const MString name = transform.name();
    for (unsigned i = 0; i < transform.childCount(); ++i) {
        MObject child = transform.child(i);
        // The first rejecting child ends the scan; transforms already pushed are dropped because
        // writeNode returns. For example, with `shapes` off, a transform with a mesh child and two
        // child transforms writes nothing.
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
    // Sets kind and index together, so kindChild always points at the child that chose the kind.
    // With a mesh at child 0 and a light at child 1 the scan ends with Light and 1, and the mesh
    // is not written.
    auto choose = [&](SceneElementKind kind) {
        scan.kind = kind;
        scan.kindChild = index;
    };
    if (child.hasFn(MFn::kEmitter)) {
        choose(SceneElementKind::Dynamic);
    } else if (child.hasFn(MFn::kMesh)) {
        // A mesh child with `shapes` off leaves out the whole transform, not only the mesh.
        if (!shapes)
            return false;
        MFnMesh mesh(child);
        // An intermediate mesh neither chooses a kind nor rejects.
        if (!mesh.isIntermediateObject())
            choose(SceneElementKind::MeshShape);
    } else if (child.hasFn(MFn::kNurbsCurve)) {
        // Curves need both `shapes` and `nurbsCurves`.
        if (!shapes || !nurbsCurves)
            return false;
        choose(SceneElementKind::CurveShape);
    } else if (child.hasFn(MFn::kLight)) {
        if (!lights)
            return false;
        choose(SceneElementKind::Light);
    } else if (child.hasFn(MFn::kCamera)) {
        // The default cameras are recognised by their transform's name.
        if (!cameras || (!defaultCameras && isDefaultCameraName(transformName)))
            return false;
        choose(SceneElementKind::Camera);
    } else if (child.hasFn(MFn::kTransform)) {
        // Children matching none of these tests are ignored.
        scan.transforms.push_back(index);
    }
    return true;
}

// Hands the element to the writer of its kind, attached to the chosen child.
void SceneExporter::writeKindElement(MFnTransform& transform, const ChildScan& scan,
                                     IdMap& fileIdMap, IdMap& shapeIdMap, IdMap& materialIdMap,
                                     IdMap& dynamicIdMap, NodeMap& nodeMap, std::ostream& out)
{
    // writeNode calls this only for kinds other than TransformGroup; that case is here only so
    // that every enum value has a case.
    MObject child = transform.child(scan.kindChild);
    switch (scan.kind) {
    case SceneElementKind::MeshShape: {
        MFnMesh mesh(child);
        writeMeshShape(transform, mesh, shapeIdMap, materialIdMap, nodeMap, out);
        break;
    }
    case SceneElementKind::CurveShape: {
        MFnNurbsCurve curve(child);
        writeCurveShape(transform, curve, shapeIdMap, nodeMap, out);
        break;
    }
    case SceneElementKind::Light: {
        MFnLight light(child);
        writeLight(transform, fileIdMap, light, nodeMap, out);
        break;
    }
    case SceneElementKind::Camera: {
        MFnCamera camera(child);
        writeCamera(transform, camera, nodeMap, out);
        break;
    }
    case SceneElementKind::Dynamic: {
        // The writer gets the emitter child through a transform function set, not the scanned
        // transform.
        MFnTransform emitter(child);
        writeDynamic(emitter, dynamicIdMap, nodeMap, out);
        break;
    }
    case SceneElementKind::TransformGroup:
        break;
    }
}

void SceneExporter::writeTransformGroup(MFnTransform& transform, NodeMap& nodeMap,
                                        std::ostream& out)
{
    // The tag is left open for writeNode to append to.
    out << "<TransformGroup";
    writeTransformAttributes(transform, nodeMap, out, true, true);
    bool joint = false;
    // `joint` starts false, so joint="true" is written only when the lookup sets it.
    getBoolAttribute(transform, "k7R_joint", joint);
    if (joint) {
        out << " joint=\"true\"";
        // Joints take their own attribute list plus limits; other groups take the plain group
        // list.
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
    // The table order is the attribute order: rotation minima, rotation maxima, then translation
    // minima and maxima.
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
    // An axis without that limit writes nothing.
    if (!transform.isLimited(limit))
        return;
    double value = transform.limitValue(limit);
    if (toDegrees)
        value = radiansToDegrees(value);
    out << ' ' << name << "=\"" << value << '"';
}

// The masks and clip distance that every element kind takes from its transform.
void SceneExporter::writeElementMasks(MFnTransform& transform, std::ostream& out) const
{
    // Each value starts at its default and is written only when the attribute is read and the
    // value differs, so the default 255 is never written.
    int objectMask = 255;
    if (getIntAttribute(transform, "k7R_objectMask", objectMask) && objectMask != 255)
        out << " objectMask=\"" << objectMask << '"';
    std::int32_t lightMask = 0xFFFF;
    // Read as hex but streamed as a plain int, in the stream's current base.
    if (getHexAttribute(transform, "k7R_lightMask", lightMask) && lightMask != 0xFFFF)
        out << " lightMask=\"" << lightMask << '"';
    float clipDistance = 0.0f;
    // The negated equality also writes a NaN; only an exact 0 is omitted.
    if (getFloatAttribute(transform, "k7R_clipDistance", clipDistance)
        && !(clipDistance == 0.0f))
        out << " clipDistance=\"" << clipDistance << '"';
}
