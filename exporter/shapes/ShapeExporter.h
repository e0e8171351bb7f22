// The Shapes section writer: the geometry of every polygon mesh, and on
// request every NURBS curve, that the Scene and Dynamics passes gave a shape
// identifier. A mesh becomes an optimised indexed triangle set with its
// bounding sphere, a curve keeps its control vertices.
#pragma once

#include "exporter/common/ExportContext.h"

#include <maya/MStatus.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

class MFnMesh;
class MFnSkinCluster;
class MObject;
class MPointArray;

namespace k7r {

class IndexedTriangleSet;
class TriangleMeshBuilder;

class ShapeExporter {
public:
    // Takes the flags normals, colors, textureCoords, skinWeights,
    // nurbscurves, binaryfiles and verbose, and the unit scale.
    explicit ShapeExporter(const ExportContext& context);

    ShapeExporter(const ShapeExporter&) = delete;
    ShapeExporter& operator=(const ShapeExporter&) = delete;

    // Visits every dependency node in the host's order and writes the meshes
    // and curves whose partial path names are keys of the shape id map:
    // inline into `out` between the section's start and end lines, or, with
    // binaryfiles, as records for the external shapes file (no text at all).
    // Fails when the nodes cannot be iterated or a curve's control vertices
    // cannot be read; the export then ends.
    MStatus writeShapes(ExportContext& context, std::ostream& out);

    // One mesh; intermediate meshes and meshes without a shape identifier
    // are passed over. Fails only when its binary record would be too large
    // for the shapes file.
    MStatus writeMesh(ExportContext& context, MFnMesh& mesh, std::ostream& out);

    // One curve node. Fails only when its control vertices cannot be read.
    MStatus writeNurbsCurve(const MObject& node, ExportContext& context, std::ostream& out);

    // Reads the mesh (with the skin cluster's weights when one is given) into
    // a welded indexed triangle set with one subset per material. Clears the
    // normals or textureCoords option for the rest of the export when the
    // host cannot give a mesh's normals or UV set names.
    std::unique_ptr<IndexedTriangleSet> extractTriangleSet(MFnMesh& mesh,
                                                           MFnSkinCluster& skinCluster,
                                                           bool hasSkinCluster);

    // The two halves of the extraction. readMeshCorners sets an initialised
    // builder's flag word and adds every host triangle's three corners to it
    // (kept loose, or grouped as they come, as the builder was initialised);
    // buildTriangleSet computes the tangents the flags ask for, welds,
    // builds the set and releases the builder.
    void readMeshCorners(MFnMesh& mesh, MFnSkinCluster& skinCluster, bool hasSkinCluster,
                         TriangleMeshBuilder& builder);
    static std::unique_ptr<IndexedTriangleSet> buildTriangleSet(TriangleMeshBuilder& builder);

private:
    // What one shape hands to the external shapes file: its name and
    // identifier, and either the optimised set with its bounding sphere or
    // the control vertices the curve keeps (unscaled) with its closed flag.
    struct ShapeRecordSource {
        const std::string& name;
        std::uint32_t shapeId;
        const IndexedTriangleSet* set;
        const float* center;
        float radius;
        const MPointArray* controlVertices;
        unsigned keptControlVertices;
        bool closed;
    };
    // Appends the shape's record to the context's record list. False, with a
    // warning naming the shape, when the record is too large for the file.
    bool handOverRecord(ExportContext& context, const ShapeRecordSource& shape);

    // Copies of the options: normals and textureCoords are cleared for the
    // rest of the pass when the host cannot give them for a mesh.
    bool normals;
    bool colors;
    bool textureCoords;
    bool skinWeights;
    bool nurbscurves;
    bool verbose;
    bool binaryfiles;
    // The context's unit scale: points and control vertices are multiplied
    // by it, normals are not.
    double unitScale;
};

} // namespace k7r
