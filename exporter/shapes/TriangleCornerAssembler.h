// Turns the host's answers about one mesh into the builder's loose triangle
// corners: one vertex per corner of every triangle, filled with the
// attributes the mesh exports.
#pragma once

#include "exporter/shapes/PolygonCorners.h"
#include "geometry/BuilderVertex.h"

#include <string>
#include <vector>

class MColorArray;
class MFloatVectorArray;
class MIntArray;
class MPointArray;

namespace k7r {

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

    // The triangles that follow belong to the polygon `corners` describes:
    // each of its corners is worked out once, at its first use, and copied
    // for every triangle that names it (a quad's two triangles share two).
    // Without this call every corner is worked out anew.
    void startPolygon(const PolygonCorners& corners);

    // Adds the triangle whose mesh vertex ids `triangleIds` holds (a triangle
    // of the polygon `corners` describes) with the polygon's material: its
    // three corners, through the builder's addCorners. A triangle without
    // three ids, or with an id that names no mesh point, is left out.
    void addTriangle(TriangleMeshBuilder& builder, const PolygonCorners& corners,
                     const MIntArray& triangleIds, int material);

private:
    // What is known of the current polygon's corners.
    enum class Worked : unsigned char { notYet, done, doneWithoutWeights };

    const BuilderVertex& cornerOf(const PolygonCorners& corners, int vertexId, unsigned place);
    int localIndex(const PolygonCorners& corners, int vertexId) const;
    // Works out the corner; true when the no-weights rule gave its weights,
    // whose warning each use of the corner repeats.
    bool corner(const PolygonCorners& corners, int vertexId, int local, BuilderVertex& vertex);
    void fillNormal(int normalId, BuilderVertex& vertex) const;
    void fillColor(int colorId, BuilderVertex& vertex);
    bool fillSkin(int vertexId, BuilderVertex& vertex) const;

    MeshArrays arrays;
    std::string meshPath;
    // The warning on incompletely assigned colours is shown once per mesh.
    bool colorWarningShown = false;
    // The current polygon's vertex ids, and per corner its worked-out vertex.
    std::vector<int> polygonIds;
    std::vector<BuilderVertex> worked;
    std::vector<Worked> workedState;
    // Per corner of a triangle: a corner that is not the polygon's.
    BuilderVertex scratch[3];
    // What a corner starts from (all zero), copied from memory: a temporary
    // would be built on the stack in pieces and read back whole, which
    // stalls on the pieces' stores.
    const BuilderVertex blank{};
};

} // namespace k7r
