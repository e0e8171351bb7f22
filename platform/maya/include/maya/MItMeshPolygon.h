// Host API: an iterator over the polygons of a mesh, in polygon order, with
// each polygon's vertices, triangles and per-corner normal, UV and colour
// indices. A polygon of n corners has n - 2 triangles: a fan from its first
// corner (see README.md). "Local" indices count a polygon's corners from 0.
#pragma once

#include <maya/MDagPath.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MPointArray.h>
#include <maya/MSpace.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

#include <memory>

namespace k7r_standin {
struct MeshData;
struct Node;
}

class MItMeshPolygon {
public:
    // Over every polygon of the mesh. A failure leaves the iterator done.
    explicit MItMeshPolygon(const MObject& polyObject, MStatus* status = nullptr);
    // Only the whole mesh is iterated: `component` must be the null object.
    explicit MItMeshPolygon(const MDagPath& polyObject, const MObject& component = MObject::kNullObj,
                            MStatus* status = nullptr);
    ~MItMeshPolygon();
    MItMeshPolygon(const MItMeshPolygon&) = delete;
    MItMeshPolygon& operator=(const MItMeshPolygon&) = delete;

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    // Back to the first polygon; the points the triangles report are taken
    // again (they follow the mesh's deformation as getPoints does).
    MStatus reset();
    // The number of polygons.
    unsigned int count(MStatus* status = nullptr) const;
    // The current polygon's index.
    unsigned int index(MStatus* status = nullptr) const;

    unsigned int polygonVertexCount(MStatus* status = nullptr) const;
    // The polygon's vertex ids in corner order.
    MStatus getVertices(MIntArray& vertices);
    MStatus numTriangles(int& triangleCount) const;
    // Triangle `triangle` of the fan: its three points and mesh vertex ids.
    MStatus getTriangle(int triangle, MPointArray& points, MIntArray& vertexList,
                        MSpace::Space space = MSpace::kObject) const;
    // The normal id of a corner (-1 and a failure when the mesh has none).
    int normalIndex(int localVertex, MStatus* status = nullptr) const;
    // A corner's UV in the named set (the first set when none is named).
    MStatus getUV(int localVertex, float2& uv, const MString* uvSet = nullptr) const;
    // A corner's colour id in the named colour set (the current one when
    // none is named); -1 for a corner without a colour.
    MStatus getColorIndex(int localVertex, int& colorIndex, const MString* colorSet = nullptr);

private:
    void start(const MObject& mesh, MStatus* status);
    bool cornerInRange(int localVertex) const;
    bool polygonCallFails(const char* call) const;

    MObject node_;
    std::shared_ptr<const k7r_standin::MeshData> mesh_;
    bool deformed_ = false;
    unsigned int polygon_ = 0;
};
