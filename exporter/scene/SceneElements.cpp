// The element writers of transforms whose chosen child is a mesh, a NURBS
// curve, a light, a camera or a particle emitter. Each writes the start of
// its element and the common transform attributes; the kind-specific
// attributes follow.
#include "exporter/scene/SceneExporter.h"

void SceneExporter::writeMeshShape(MFnTransform& transform, MFnMesh& /*mesh*/,
                                   ExportContext& context, std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::MeshShape);
    writeTransformAttributes(transform, context.nodeMap, out, true, false);
}

void SceneExporter::writeCurveShape(MFnTransform& transform, MFnNurbsCurve& /*curve*/,
                                    ExportContext& context, std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::CurveShape);
    writeTransformAttributes(transform, context.nodeMap, out, true, false);
}

void SceneExporter::writeLight(MFnTransform& transform, MFnLight& /*light*/,
                               ExportContext& context, std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::Light);
    writeTransformAttributes(transform, context.nodeMap, out, true, false);
}

void SceneExporter::writeCamera(MFnTransform& transform, MFnCamera& /*camera*/,
                                ExportContext& context, std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::Camera);
    writeTransformAttributes(transform, context.nodeMap, out, false, false);
}

// The element shows the emitter's own name, transform and visibility.
void SceneExporter::writeDynamic(MFnTransform& emitter, ExportContext& context,
                                 std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::Dynamic);
    writeTransformAttributes(emitter, context.nodeMap, out, true, false);
}
