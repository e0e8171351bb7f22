// Host API: the function set of polygon meshes: counts, points, normals, UV
// sets, colour sets and shading groups. Geometry is in object space; the
// per-corner indices come from MItMeshPolygon.
#pragma once

#include <maya/MColor.h>
#include <maya/MColorArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MObjectArray.h>
#include <maya/MPointArray.h>
#include <maya/MSpace.h>
#include <maya/MStringArray.h>

class MFnMesh : public MFnDagNode {
public:
    MFnMesh();
    explicit MFnMesh(const MObject& object, MStatus* status = nullptr);
    explicit MFnMesh(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    int numVertices(MStatus* status = nullptr) const;
    int numPolygons(MStatus* status = nullptr) const;

    // One point per vertex id. While a skin cluster upstream of the mesh has
    // a non-zero envelope these are the deformed points, else the rest
    // points (see README.md).
    MStatus getPoints(MPointArray& points, MSpace::Space space = MSpace::kObject) const;
    // The mesh's normals by normal id.
    MStatus getNormals(MFloatVectorArray& normals, MSpace::Space space = MSpace::kObject) const;

    int numUVSets(MStatus* status = nullptr) const;
    // The UV set names in set order.
    MStatus getUVSetNames(MStringArray& names) const;

    // The number of colours of the current colour set, or of the named one.
    int numColors(MStatus* status = nullptr) const;
    int numColors(const MString& colorSet, MStatus* status = nullptr) const;
    // The colours of a colour set (the current one when none is named) by
    // colour id. Every colour id has a colour, so `defaultColor` never
    // enters the array.
    MStatus getColors(MColorArray& colors, const MString* colorSet = nullptr,
                      const MColor* defaultColor = nullptr) const;

    // The shading groups of an instance, in the mesh's own order (groups no
    // polygon uses may be listed), and per polygon, in polygon order, the
    // index of its group or -1. Every instance reports the mesh's one
    // assignment.
    MStatus getConnectedShaders(unsigned int instanceNumber, MObjectArray& shaders,
                                MIntArray& indices) const;
};
