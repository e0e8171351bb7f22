// Turns the host's answers about one mesh into the builder's loose triangle
// corners: one vertex per corner of every triangle, filled with the
// attributes the mesh exports.
#pragma once

#include "exporter/shapes/PolygonCorners.h"
#include "geometry/BuilderVertex.h"

#include <string>

class MColorArray;
class MFloatVectorArray;
class MIntArray;
class MPointArray;
class SkinWeightTable;
class TriangleMeshBuilder;

class TriangleCornerAssembler {
public:
    // What the whole mesh provides. An absent array (nullptr) is an
    // attribute the mesh does not export.
    struct MeshArrays {
        const MPointArray& points;
        const MFloatVectorArray* normals;
        unsigned uvSetCount;  // 0 to 4
        const MColorArray* colors;
        const SkinWeightTable* skin;
        double unitScale;
    };

    // `meshPath` names the mesh in warnings.
    TriangleCornerAssembler(const MeshArrays& arrays, const std::string& meshPath);

    // Adds the triangle whose mesh vertex ids `triangleIds` holds (a triangle
    // of the polygon `corners` describes) with the polygon's material: three
    // new vertices, then the triangle that names them. A triangle without
    // three ids, or with an id that names no mesh point, is left out.
    void addTriangle(TriangleMeshBuilder& builder, const PolygonCorners& corners,
                     const MIntArray& triangleIds, int material);

private:
    BuilderVertex corner(const PolygonCorners& corners, int vertexId);
    void fillNormal(int normalId, BuilderVertex& vertex) const;
    void fillColor(int colorId, BuilderVertex& vertex);
    void fillSkin(int vertexId, BuilderVertex& vertex) const;

    MeshArrays arrays;
    std::string meshPath;
    // The warning on incompletely assigned colours is shown once per mesh.
    bool colorWarningShown = false;
};
