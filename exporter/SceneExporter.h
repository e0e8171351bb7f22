// The Scene section writer: walks the host's DAG from the world and writes one
// element per exported transform, nested as the transforms are nested.
#pragma once

#include "exporter/ExtraAttributeTables.h"
#include "exporter/IdMap.h"
#include "exporter/NodeRecord.h"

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

class SceneExporter {
public:
    // The flags of the export command, in the command's order.
    SceneExporter(bool lights, bool cameras, bool defaultcameras, bool particlesystems,
                  bool shapes, bool skinWeights, bool nurbscurves, bool ik, bool selection,
                  bool verbose);
    ~SceneExporter();

    SceneExporter(const SceneExporter&) = delete;
    SceneExporter& operator=(const SceneExporter&) = delete;

    // Writes the whole Scene section into `buffer`. Fails, writing nothing,
    // only when the DAG cannot be walked.
    MStatus writeScene(IdMap& fileIdMap, IdMap& shapeIdMap, IdMap& materialIdMap,
                       IdMap& dynamicIdMap, NodeMap& nodeMap, std::ostream& buffer);

    // Writes the rows of `table` whose attribute exists on `node` and whose
    // value differs from the row's default, each as ` name="value"`.
    void writeExtraAttributes(const MFnDependencyNode& node, const ExtraAttributeSpec* table,
                              std::uint32_t count, std::ostream& out) const;

    // Writes the attributes every Scene element starts with (name, translation,
    // rotation, scale, optionally visibility and level of detail) and records
    // the node's orientations in `nodeMap`.
    void writeTransformAttributes(MFnTransform& node, NodeMap& nodeMap, std::ostream& out,
                                  bool writeVisibility, bool writeLevelOfDetail) const;

private:
    void writeNode(IdMap& fileIdMap, MFnTransform& transform, IdMap& shapeIdMap,
                   IdMap& materialIdMap, IdMap& dynamicIdMap, NodeMap& nodeMap,
                   std::ostream& out, std::uint32_t depth);
    // The element a transform becomes, and what its children decide.
    enum class SceneElementKind { TransformGroup, MeshShape, CurveShape, Light, Camera, Dynamic };
    struct ChildScan;
    bool isFilteredOut(MFnTransform& transform) const;
    bool scanChildren(MFnTransform& transform, ChildScan& scan) const;
    bool scanChild(MObject& child, unsigned index, const char* transformName,
                   ChildScan& scan) const;
    void writeKindElement(MFnTransform& transform, const ChildScan& scan, IdMap& fileIdMap,
                          IdMap& shapeIdMap, IdMap& materialIdMap, IdMap& dynamicIdMap,
                          NodeMap& nodeMap, std::ostream& out);
    void writeTransformGroup(MFnTransform& transform, NodeMap& nodeMap, std::ostream& out);
    void writeJointLimits(MFnTransform& transform, std::ostream& out) const;
    void writeElementMasks(MFnTransform& transform, std::ostream& out) const;
    void addActiveSelection();
    void addWithParents(const MObject& node);
    void writeNodeId(MFnDagNode& transform, NodeMap& nodeMap, std::ostream& out);
    static void writeIndent(std::ostream& out, std::uint32_t depth);
    static void writeLimitAttribute(MFnTransform::LimitType limit, MFnTransform& transform,
                                    bool toDegrees, const char* name, std::ostream& out);
    void writeLodDistance(MFnTransform& node, std::ostream& out) const;

    // The element writers of the shape, light, camera and emitter kinds. Each
    // writes its opening text and attributes and leaves the start tag open.
    void writeMeshShape(MFnTransform& transform, MFnMesh& mesh, IdMap& shapeIdMap,
                        IdMap& materialIdMap, NodeMap& nodeMap, std::ostream& out);
    void writeCurveShape(MFnTransform& transform, MFnNurbsCurve& curve, IdMap& shapeIdMap,
                         NodeMap& nodeMap, std::ostream& out);
    void writeLight(MFnTransform& transform, IdMap& fileIdMap, MFnLight& light,
                    NodeMap& nodeMap, std::ostream& out);
    void writeCamera(MFnTransform& transform, MFnCamera& camera, NodeMap& nodeMap,
                     std::ostream& out);
    void writeDynamic(MFnTransform& emitter, IdMap& dynamicIdMap, NodeMap& nodeMap,
                      std::ostream& out);

    bool lights;
    bool cameras;
    bool defaultCameras;
    bool particleSystems;  // held for the command; the Scene pass does not consult it
    bool shapes;
    bool skinWeights;
    bool nurbsCurves;
    bool ik;
    bool selection;
    bool verbose;  // held for the command; the Scene pass does not consult it
    // With `selection`: the paths of the selected nodes and of all their ancestors.
    MSelectionList selectionList;
    // 1 / (one user length unit in the host's internal unit): lengths the
    // host gives are multiplied by it.
    double unitScale;
    // The last node identifier handed out.
    std::uint32_t nodeCounter;
};

// True exactly for the names of the host's default camera transforms: persp,
// top, side and front.
bool isDefaultCameraName(const char* name);
