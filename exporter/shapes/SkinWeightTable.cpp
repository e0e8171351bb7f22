#include "exporter/shapes/SkinWeightTable.h"

#include <maya/MDagPath.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MGlobal.h>
#include <maya/MItGeometry.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <algorithm>

namespace k7r {

namespace {

// The stronger of two influences comes first.
bool isStronger(const SkinWeightTable::Influence& a, const SkinWeightTable::Influence& b)
{
    if (a.weight != b.weight)
        return a.weight > b.weight;
    return a.index < b.index;
}

}  // namespace

bool SkinWeightTable::read(MFnSkinCluster& skinCluster, MFnMesh& mesh, unsigned pointCount)
{
    rows.clear();
    MStatus status;
    const unsigned output = skinCluster.indexForOutputShape(mesh.object(), &status);
    if (status != MS::kSuccess)
        return false;
    MDagPath path;
    skinCluster.getPathAtIndex(output, path);
    rows.assign(pointCount, Row());
    MDoubleArray weights;
    unsigned component = 0;
    for (MItGeometry geometry(path); !geometry.isDone(); geometry.next(), ++component) {
        // A component whose weights the host cannot give counts as one
        // without weights.
        unsigned influenceCount = 0;
        if (skinCluster.getWeights(path, geometry.component(), weights, influenceCount) !=
            MS::kSuccess) {
            weights.clear();
            influenceCount = 0;
        }
        const Row strongest = strongestInfluences(weights, influenceCount);
        if (component < pointCount)
            rows[component] = strongest;
    }
    return true;
}

const SkinWeightTable::Row* SkinWeightTable::row(int vertexId) const
{
    if (vertexId < 0 || static_cast<std::size_t>(vertexId) >= rows.size())
        return nullptr;
    return &rows[static_cast<std::size_t>(vertexId)];
}

SkinWeightTable::Row SkinWeightTable::strongestInfluences(const MDoubleArray& weights,
                                                          unsigned influenceCount)
{
    // Keeps the four strongest in order by inserting each candidate into a
    // list of at most four: a whole sort is not needed, and the list stays in
    // bounds whatever the weights compare like (NaN included).
    Influence best[4];
    unsigned kept = 0;
    const unsigned count = std::min(influenceCount, weights.length());
    for (unsigned i = 0; i < count; ++i) {
        const Influence candidate{weights[i], i};
        if (candidate.weight == 0.0)
            continue;
        unsigned at = kept;
        while (at > 0 && isStronger(candidate, best[at - 1]))
            --at;
        if (at >= 4)
            continue;
        const unsigned last = std::min(kept, 3u);
        for (unsigned k = last; k > at; --k)
            best[k] = best[k - 1];
        best[at] = candidate;
        kept = std::min(kept + 1, 4u);
    }
    if (kept == 0) {
        warnNoWeights();
        best[0] = Influence{1.0, 0};
        kept = 1;
    }
    Row row;
    for (unsigned k = 0; k < kept; ++k) {
        row.weights[k] = static_cast<float>(best[k].weight);
        row.influences[k] = best[k].index;
    }
    return row;
}

void SkinWeightTable::warnNoWeights()
{
    MGlobal::displayWarning("Found vertex with no skin weights. Assigning to first bone");
}

} // namespace k7r
