// The Scene section writer: walks the host's DAG from the world and writes one
// element per exported transform, nested as the transforms are nested.
#pragma once

#include "exporter/common/ExportContext.h"
#include "exporter/scene/ExtraAttributeTables.h"

#include <maya/MFnTransform.h>
#include <maya/MSelectionList.h>
#include <maya/MStatus.h>

#include <cstdint>
#include <ostream>

class MFnCamera;
class MFnDagNode;
class MFnDependencyNode;
class MFnLight;
class MFnMesh;
class MFnNurbsCurve;
class MObject;

namespace k7r {

class SceneExporter {
public:
    // Takes the flags that decide which nodes and kinds are exported, and
    // the unit scale.
    explicit SceneExporter(const ExportContext& context);
    ~SceneExporter();

    SceneExporter(const SceneExporter&) = delete;
    SceneExporter& operator=(const SceneExporter&) = delete;

    // Writes the whole Scene section into `buffer`, handing out node, shape,
    // material, file and emitter identifiers in `context`. Fails, writing
    // nothing, only when the DAG cannot be walked.
    MStatus writeScene(ExportContext& context, std::ostream& buffer);

    // Writes the rows of `table` whose attribute exists on `node` and whose
    // value differs from the row's default, each as ` name="value"`.
    void writeExtraAttributes(const MFnDependencyNode& node, const ExtraAttributeSpec* table,
                              std::uint32_t count, std::ostream& out) const;

    // Writes the attributes every Scene element starts with (name, translation,
    // rotation, scale, optionally visibility and level of detail) and records
    // the node's orientations in `nodeMap`.
    void writeTransformAttributes(MFnTransform& node, NodeMap& nodeMap, std::ostream& out,
                                  bool writeVisibility, bool writeLevelOfDetail) const;

    // The element a transform becomes.
    enum class SceneElementKind { TransformGroup, MeshShape, CurveShape, Light, Camera, Dynamic };
    // The element's tag name, for its start and its end tag.
    static const char* elementTagName(SceneElementKind kind);

private:
    // Writes the transform and every exported transform below it.
    void writeNode(ExportContext& context, MFnTransform& transform, std::ostream& out,
                   std::uint32_t depth);
    // What a transform's children decide.
    struct ChildScan;
    struct OpenElement;
    bool writeStartTag(ExportContext& context, MFnTransform& transform, std::ostream& out,
                       std::uint32_t depth, ChildScan& scan);
    bool isFilteredOut(MFnTransform& transform) const;
    bool scanChildren(MFnTransform& transform, ChildScan& scan) const;
    bool scanChild(MObject& child, unsigned index, const char* transformName,
                   ChildScan& scan) const;
    // True when the element wrote its own clipDistance (a Dynamic element's
    // emitter), which then takes the place of the transform's.
    bool writeKindElement(MFnTransform& transform, const ChildScan& scan,
                          ExportContext& context, std::ostream& out);
    void writeTransformGroup(MFnTransform& transform, NodeMap& nodeMap, std::ostream& out);
    void writeJointLimits(MFnTransform& transform, std::ostream& out) const;
    void writeElementMasks(MFnTransform& transform, bool writeClipDistance,
                           std::ostream& out) const;
    void addActiveSelection();
    void addWithParents(const MObject& node);
    void writeNodeId(MFnDagNode& transform, NodeMap& nodeMap, std::ostream& out);
    static void writeIndent(std::ostream& out, std::uint32_t depth);
    static void writeLimitAttribute(MFnTransform::LimitType limit, MFnTransform& transform,
                                    bool toDegrees, const char* name, std::ostream& out);
    void writeLodDistance(MFnTransform& node, std::ostream& out) const;

    // The element writers of the shape, light, camera and emitter kinds. Each
    // writes its opening text and attributes and leaves the start tag open.
    // They hand out the shape, material, texture file and emitter identifiers
    // that the other sections refer to.
    void writeMeshShape(MFnTransform& transform, MFnMesh& mesh, ExportContext& context,
                        std::ostream& out);
    void writeCurveShape(MFnTransform& transform, MFnNurbsCurve& curve,
                         ExportContext& context, std::ostream& out);
    void writeLight(MFnTransform& transform, MFnLight& light, ExportContext& context,
                    std::ostream& out);
    void writeCamera(MFnTransform& transform, MFnCamera& camera, ExportContext& context,
                     std::ostream& out);
    // True when it wrote the emitter's clipDistance.
    bool writeDynamic(MFnTransform& emitter, ExportContext& context, std::ostream& out);

    // lights, cameras, defaultCameras, shapes, skinWeights, nurbsCurves, ik
    // and selection decide what is exported (the context's options).
    const ExportOptions& options;
    // With `selection`: the paths of the selected nodes and of all their ancestors.
    MSelectionList selectionList;
    // The context's unit scale: lengths the host gives are multiplied by it.
    double unitScale;
    // The last node identifier handed out.
    std::uint32_t nodeCounter;
};

// True exactly for the names of the host's default camera transforms: persp,
// top, side and front.
bool isDefaultCameraName(const char* name);

} // namespace k7r
