// ShapeExporter: construction, the walk over the host's dependency nodes and
// the hand-over of binary records.
#include "exporter/shapes/ShapeExporter.h"

#include <maya/MDistance.h>
#include <maya/MFn.h>
#include <maya/MFnMesh.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObject.h>

ShapeExporter::ShapeExporter(const ExportOptions& options)
    : normals(options.normals),
      colors(options.colors),
      textureCoords(options.textureCoords),
      skinWeights(options.skinWeights),
      nurbscurves(options.nurbsCurves),
      verbose(options.verbose),
      binaryfiles(options.binaryFiles),
      unitScale(1.0 / MDistance::uiToInternal(1.0))
{
}

MStatus ShapeExporter::writeShapes(ExportContext& context, std::ostream& out)
{
    MStatus status;
    MItDependencyNodes nodes(MFn::kInvalid, &status);
    if (status != MS::kSuccess)
        return MS::kFailure;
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

// ---------------------------------------------------------------------------
// BINARY RECORD HAND-OVER. With binaryfiles, every shape arrives here instead
// of becoming text: this is where its record for the external shapes file is
// built (the mesh record from the set and its sphere, the curve record from a
// cubic spline over the scaled control vertices) and appended to the
// command's record list, which writes and frees the records after the
// document's Files and Materials text. The record builders come with the
// external shapes file; until then nothing is recorded and no file is made.
// ---------------------------------------------------------------------------
void ShapeExporter::handOverRecord(ExportContext&, const ShapeRecordSource&)
{
}
