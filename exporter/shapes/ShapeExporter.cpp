// ShapeExporter: construction, the walk over the host's dependency nodes and
// the hand-over of binary records.
#include "exporter/shapes/ShapeExporter.h"

#include "exporter/shapesfile/ShapeRecordWriters.h"
#include "geometry/CubicSpline.h"

#include <maya/MFn.h>
#include <maya/MFnMesh.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MPointArray.h>
#include <maya/MString.h>

#include <utility>
#include <vector>

namespace k7r {

ShapeExporter::ShapeExporter(const ExportContext& context)
    : normals(context.options.normals),
      colors(context.options.colors),
      textureCoords(context.options.textureCoords),
      skinWeights(context.options.skinWeights),
      nurbscurves(context.options.nurbsCurves),
      verbose(context.options.verbose),
      binaryfiles(shapesGoToFile(context.options)),
      unitScale(context.unitScale)
{
}

MStatus ShapeExporter::writeShapes(ExportContext& context, std::ostream& out)
{
    MStatus status;
    MItDependencyNodes nodes(MFn::kInvalid, &status);
    if (status != MS::kSuccess) {
        context.failureReason = "the Shapes section cannot list the scene's nodes";
        return MS::kFailure;
    }
    if (!binaryfiles)
        out << "  <Shapes>\n";
    // Meshes and curves appear in one sequence, in the host's node order.
    for (; !nodes.isDone(); nodes.next()) {
        MObject node = nodes.item();
        MStatus written = MS::kSuccess;
        if (node.apiType() == MFn::kMesh) {
            MFnMesh mesh(node);
            written = writeMesh(context, mesh, out);
        } else if (node.apiType() == MFn::kNurbsCurve && nurbscurves) {
            written = writeNurbsCurve(node, context, out);
        }
        // The rest of the nodes is not visited; the command writes no document.
        if (written != MS::kSuccess)
            return MS::kFailure;
    }
    if (!binaryfiles)
        out << "  </Shapes>\n";
    return MS::kSuccess;
}

// With binaryfiles every shape arrives here instead of becoming text: its
// record for the external shapes file is built (the mesh record from the set
// and its sphere, the curve record from a cubic spline over the scaled control
// vertices) and appended to the command's record list, which writes and frees
// the records at the Shapes place of the document.
bool ShapeExporter::handOverRecord(ExportContext& context, const ShapeRecordSource& shape)
{
    ShapeRecord record;
    if (shape.set != nullptr) {
        record.type = writeMeshRecord(shape.name.c_str(), shape.shapeId, shape.center,
                                      shape.radius, *shape.set, record.data, record.size);
    } else {
        // Each coordinate is scaled in double precision and converted once.
        std::vector<Point3> points(shape.keptControlVertices);
        for (unsigned i = 0; i < shape.keptControlVertices; ++i) {
            const MPoint& cv = (*shape.controlVertices)[i];
            points[i] = Point3{static_cast<float>(unitScale * cv.x),
                               static_cast<float>(unitScale * cv.y),
                               static_cast<float>(unitScale * cv.z)};
        }
        const CubicSpline spline(shape.keptControlVertices, points.data(), shape.closed ? 1 : 0);
        record.type = writeCurveRecord(shape.name.c_str(), shape.shapeId, spline, record.data,
                                       record.size);
    }
    if (record.type == 0) {
        MGlobal::displayWarning(
            MString(("k7rExport: Shape too large for the shapes file (" + shape.name + ")").c_str()));
        context.failureReason = "the shape " + shape.name + " is too large for the shapes file";
        return false;
    }
    context.shapeRecords.push_back(std::move(record));
    return true;
}

} // namespace k7r
