// ShapeExporter::extractTriangleSet: one host mesh read into the triangle
// mesh builder and built into an indexed triangle set.
//
// Every triangle corner becomes a builder vertex of its own, with all the
// attributes the mesh exports; the builder welds equal corners afterwards.
// Per polygon the host is asked once per corner (normal id, UVs, colour id),
// each corner's vertex is worked out at its first use, and each triangle
// then copies its corners' vertices, so a fan's shared corner is neither
// asked nor worked out again for every triangle.
#include "exporter/shapes/ShapeExporter.h"

#include "exporter/shapes/NormalMapShaders.h"
#include "exporter/shapes/PolygonCorners.h"
#include "exporter/shapes/PolygonMaterial.h"
#include "exporter/shapes/SkinWeightTable.h"
#include "exporter/shapes/TriangleCornerAssembler.h"
#include "geometry/IndexedTriangleSet.h"
#include "geometry/TriangleMeshBuilder.h"
#include "geometry/VertexAttributes.h"

#include <maya/MColorArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MObjectArray.h>
#include <maya/MPointArray.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

#include <algorithm>
#include <cstdint>

namespace k7r {

namespace {

// A polygon's triangle count; 0 when the host cannot give it.
int triangleCount(const MItMeshPolygon& polygons)
{
    int count = 0;
    if (polygons.numTriangles(count) != MS::kSuccess)
        return 0;
    return std::max(count, 0);
}

uint32_t countTriangles(MItMeshPolygon& polygons)
{
    uint32_t total = 0;
    for (polygons.reset(); !polygons.isDone(); polygons.next())
        total += static_cast<uint32_t>(triangleCount(polygons));
    return total;
}

// uv0 for one set or more, uv1 for two or more, up to uv3.
VertexAttributes uvSetFlags(unsigned setCount)
{
    const VertexAttributes bits[4] = {VertexAttribute::uv0, VertexAttribute::uv1,
                                      VertexAttribute::uv2, VertexAttribute::uv3};
    VertexAttributes flags = 0;
    for (unsigned s = 0; s < setCount && s < 4; ++s)
        flags |= bits[s];
    return flags;
}

// The colours of the current colour set; false when the mesh exports none.
bool readColors(MFnMesh& mesh, const std::string& path, bool verbose, MColorArray& colors)
{
    if (mesh.numColors() > 0) {
        if (mesh.getColors(colors, nullptr, nullptr) == MS::kSuccess && colors.length() > 0)
            return true;
        MGlobal::displayWarning(MString(
            ("k7rExport: Vertex colors are not assigned. Vertex colors not exported (" + path +
             ")")
                .c_str()));
        return false;
    }
    if (verbose)
        MGlobal::displayInfo(mesh.name() + " has not vertex colors");
    return false;
}

}  // namespace

std::unique_ptr<IndexedTriangleSet> ShapeExporter::extractTriangleSet(MFnMesh& mesh,
                                                                      MFnSkinCluster& skinCluster,
                                                                      bool hasSkinCluster)
{
    // The corners are grouped for welding as they come: a mesh's corners
    // are never all kept, only one record per group of identical ones.
    TriangleMeshBuilder builder;
    builder.init(true);
    readMeshCorners(mesh, skinCluster, hasSkinCluster, builder);
    return buildTriangleSet(builder);
}

std::unique_ptr<IndexedTriangleSet> ShapeExporter::buildTriangleSet(TriangleMeshBuilder& builder)
{
    if ((builder.flags & VertexAttribute::tangent) != 0)
        builder.computeTangents();
    builder.weldVertices();
    std::unique_ptr<IndexedTriangleSet> set(builder.buildIndexedTriangleSet());
    builder.release();
    return set;
}

void ShapeExporter::readMeshCorners(MFnMesh& mesh, MFnSkinCluster& skinCluster,
                                    bool hasSkinCluster, TriangleMeshBuilder& builder)
{
    const std::string path = mesh.partialPathName().asChar();
    MItMeshPolygon polygons(mesh.object());
    // Room for every triangle and its corners at once, which spares the
    // copies (and the doubled memory) of growing lists.
    builder.reserveTriangles(countTriangles(polygons));
    VertexAttributes flags = 0;

    MPointArray points;
    mesh.getPoints(points, MSpace::kObject);

    MFloatVectorArray normalArray;
    if (normals) {
        normals = mesh.getNormals(normalArray, MSpace::kObject) == MS::kSuccess;
        if (normals)
            flags |= VertexAttribute::normal;
    }

    const int setCount = mesh.numUVSets();
    unsigned uvSetCount = 0;
    MStringArray uvSetNames;
    if (textureCoords) {
        textureCoords = mesh.getUVSetNames(uvSetNames) == MS::kSuccess;
        if (textureCoords)
            uvSetCount = static_cast<unsigned>(std::clamp(setCount, 0, 4));
        flags |= uvSetFlags(uvSetCount);
    }

    MObjectArray shadingGroups;
    MIntArray polygonGroups;
    mesh.getConnectedShaders(0, shadingGroups, polygonGroups);
    if (anyShaderHasNormalMap(shadingGroups))
        flags |= VertexAttribute::tangent;

    MColorArray colorArray;
    const bool colored = colors && readColors(mesh, path, verbose, colorArray);
    if (colored)
        flags |= VertexAttribute::color;

    SkinWeightTable skin;
    const bool weighted =
        skinWeights && hasSkinCluster && skin.read(skinCluster, mesh, points.length());
    if (weighted)
        flags |= VertexAttribute::blendweights;

    // Before the first triangle: a builder that groups corners as they
    // come works out their tangents as they come.
    builder.setFlags(flags);
    TriangleCornerAssembler assembler({points, normals ? &normalArray : nullptr, uvSetCount,
                                       colored ? &colorArray : nullptr, weighted ? &skin : nullptr,
                                       unitScale},
                                      path);
    PolygonCorners corners;
    MPointArray trianglePoints;
    MIntArray triangleIds;
    unsigned polygon = 0;
    for (polygons.reset(); !polygons.isDone(); polygons.next(), ++polygon) {
        corners.read(polygons, normals, uvSetNames, uvSetCount, colored);
        assembler.startPolygon(corners);
        const int material = polygonMaterial(polygonGroups, polygon);
        const int count = triangleCount(polygons);
        for (int k = 0; k < count; ++k) {
            triangleIds.setLength(0);
            // A triangle the host cannot give is left out.
            if (polygons.getTriangle(k, trianglePoints, triangleIds, MSpace::kObject) !=
                MS::kSuccess)
                continue;
            assembler.addTriangle(builder, corners, triangleIds, material);
        }
    }
}

} // namespace k7r
