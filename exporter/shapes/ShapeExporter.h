// The Shapes section writer: the geometry of every polygon mesh, and on
// request every NURBS curve, that the Scene and Dynamics passes gave a shape
// identifier. A mesh becomes an optimised indexed triangle set with its
// bounding sphere, a curve keeps its control vertices.
#pragma once

#include "exporter/common/ExportContext.h"
#include "exporter/common/ExportOptions.h"

#include <maya/MStatus.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

class IndexedTriangleSet;
class MFnMesh;
class MFnSkinCluster;
class MObject;
class MPointArray;
class TriangleMeshBuilder;

class ShapeExporter {
public:
    // Takes the flags normals, colors, textureCoords, skinWeights,
    // nurbscurves, binaryfiles and verbose, and the unit scale of the scene.
    explicit ShapeExporter(const ExportOptions& options);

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
    // are passed over. Always succeeds.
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

    // The two halves of the extraction. readMeshCorners adds one vertex per
    // triangle corner and one triangle per host triangle to an initialised
    // builder and sets its flag word; buildTriangleSet computes the tangents
    // the flags ask for, welds, builds the set and releases the builder.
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
    void handOverRecord(ExportContext& context, const ShapeRecordSource& shape);

    bool normals;
    bool colors;
    bool textureCoords;
    bool skinWeights;
    bool nurbscurves;
    bool verbose;
    bool binaryfiles;
    // 1 / (one user length unit in the host's internal unit): points and
    // control vertices are multiplied by it, normals are not.
    double unitScale;
};
