// The four strongest skin weights of every mesh point, with their influence
// indices, as a skin cluster gives them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class MDoubleArray;
class MFnMesh;
class MFnSkinCluster;

namespace k7r {

class SkinWeightTable {
public:
    // One weight and the influence it belongs to.
    struct Influence {
        double weight;
        std::uint32_t index;
    };
    // A row: weights and influence indices in columns 0 to 3, strongest
    // first; columns beyond the influences found stay 0.
    struct Row {
        float weights[4] = {};
        std::uint32_t influences[4] = {};
    };

    SkinWeightTable() = default;
    // A table of the given rows, by vertex id.
    explicit SkinWeightTable(std::vector<Row> vertexRows) : rows(std::move(vertexRows)) {}

    // Reads the weights of every component of the cluster's output shape that
    // is `mesh`. One row per mesh point: a component beyond them is not
    // stored. False, with no rows, when the mesh is not an output of the
    // cluster.
    bool read(MFnSkinCluster& skinCluster, MFnMesh& mesh, unsigned pointCount);

    // The row of mesh vertex `vertexId`; nullptr when there is none (the
    // caller then treats the vertex as one without weights).
    const Row* row(int vertexId) const;

    // The row of one component's weights (the first `influenceCount`
    // entries; at most as many as the array holds): every influence whose
    // weight is not exactly 0, the larger weight first and, for equal
    // weights, the smaller influence index; the first four are kept. When no
    // weight is found the component warns and weighs 1 on influence 0.
    static Row strongestInfluences(const MDoubleArray& weights, unsigned influenceCount);

    // The warning for a component or corner without any weight, which then
    // weighs 1 on the first bone.
    static void warnNoWeights();

private:
    std::vector<Row> rows;
};

} // namespace k7r
