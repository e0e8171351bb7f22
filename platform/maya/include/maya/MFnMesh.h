// Host API: the function set of polygon meshes. (Point, normal, UV and
// colour queries follow with the geometry work.)
#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MObjectArray.h>

class MFnMesh : public MFnDagNode {
public:
    MFnMesh();
    explicit MFnMesh(const MObject& object, MStatus* status = nullptr);
    explicit MFnMesh(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    int numVertices(MStatus* status = nullptr) const;
    int numPolygons(MStatus* status = nullptr) const;

    // The shading groups of an instance, in the mesh's own order (groups no
    // polygon uses may be listed), and per polygon, in polygon order, the
    // index of its group or -1. Every instance reports the mesh's one
    // assignment.
    MStatus getConnectedShaders(unsigned int instanceNumber, MObjectArray& shaders,
                                MIntArray& indices) const;
};
