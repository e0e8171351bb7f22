// The element writers of transforms whose chosen child is a mesh, a NURBS
// curve, a light, a camera or a particle emitter. Each writes the start of
// its element and the common transform attributes; the kind-specific
// attributes follow.
#include "exporter/SceneExporter.h"

void SceneExporter::writeMeshShape(MFnTransform& transform, MFnMesh& /*mesh*/,
                                   IdMap& /*shapeIdMap*/, IdMap& /*materialIdMap*/,
                                   NodeMap& nodeMap, std::ostream& out)
{
    out << "<Shape";
    writeTransformAttributes(transform, nodeMap, out, true, false);
}

void SceneExporter::writeCurveShape(MFnTransform& transform, MFnNurbsCurve& /*curve*/,
                                    IdMap& /*shapeIdMap*/, NodeMap& nodeMap, std::ostream& out)
{
    out << "<Shape";
    writeTransformAttributes(transform, nodeMap, out, true, false);
}

void SceneExporter::writeLight(MFnTransform& transform, IdMap& /*fileIdMap*/,
                               MFnLight& /*light*/, NodeMap& nodeMap, std::ostream& out)
{
    out << "<Light";
    writeTransformAttributes(transform, nodeMap, out, true, false);
}

void SceneExporter::writeCamera(MFnTransform& transform, MFnCamera& /*camera*/,
                                NodeMap& nodeMap, std::ostream& out)
{
    out << "<Camera";
    writeTransformAttributes(transform, nodeMap, out, false, false);
}

// The element shows the emitter's own name, transform and visibility.
void SceneExporter::writeDynamic(MFnTransform& emitter, IdMap& /*dynamicIdMap*/,
                                 NodeMap& nodeMap, std::ostream& out)
{
    out << "<Dynamic";
    writeTransformAttributes(emitter, nodeMap, out, true, false);
}
