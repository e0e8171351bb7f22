#include <maya/MFnSkinCluster.h>

#include "DataBlocks.h"
#include "DeformerOutputs.h"
#include "Faults.h"
#include "Handles.h"
#include "MeshPoints.h"
#include "VertexComponent.h"

using namespace k7r_standin;

namespace {

// The existing elements of the cluster's matrix array, ascending: one per
// influence.
std::vector<int> influenceElements(const Node& cluster) {
    return cluster.elementIndices(keyForAttribute(cluster.findAttribute("matrix")));
}

// The node connected into matrix[element], or nullptr.
const Node* influenceSource(const Node& cluster, int element) {
    PlugKey key = keyForAttribute(cluster.findAttribute("matrix"));
    key.steps.back().index = element;
    for (const Connection& connection : currentScene().connections()) {
        if (connection.destination == &cluster && connection.destinationKey == key) return connection.source;
    }
    return nullptr;
}

} // namespace

MFnSkinCluster::MFnSkinCluster() = default;

MFnSkinCluster::MFnSkinCluster(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnSkinCluster::type() const { return MFn::kSkinClusterFilter; }

unsigned int MFnSkinCluster::influenceObjects(MDagPathArray& paths, MStatus* status) const {
    paths.clear();
    const Node* cluster = attachedNode(*this, status);
    if (cluster == nullptr) return 0;
    for (int element : influenceElements(*cluster)) {
        const Node* source = influenceSource(*cluster, element);
        // An element that is not fed by a DAG node has no path.
        paths.append(source != nullptr && source->isDag() ? pathOf(currentScene().firstPath(*source))
                                                          : MDagPath());
    }
    return paths.length();
}

MStatus MFnSkinCluster::getWeights(const MDagPath& path, const MObject& components, MDoubleArray& weights,
                                   unsigned int& influenceCount) const {
    MStatus status;
    const Node* cluster = attachedNode(*this, &status);
    if (cluster == nullptr) {
        weights.clear();
        return status;
    }
    if (callFailsOn("MFnSkinCluster::getWeights", *cluster)) return MStatus(MS::kFailure);
    const Node* shape = nodeOf(path.node());
    const auto* vertex = dynamic_cast<const VertexComponent*>(components.standInObject().get());
    const MeshData* mesh = meshDataOf(shape);
    if (vertex == nullptr || mesh == nullptr || vertex->mesh != shape ||
        static_cast<size_t>(vertex->index) >= mesh->points.size()) {
        return MStatus(MS::kInvalidParameter);
    }
    const size_t connections = currentScene().connections().size();
    if (checkedCluster_ != cluster || checkedShape_ != shape || checkedConnections_ != connections) {
        if (shape == nullptr || outputIndexOf(*cluster, *shape) < 0) return MStatus(MS::kInvalidParameter);
        checkedCluster_ = cluster;
        checkedShape_ = shape;
        checkedConnections_ = connections;
        checkedInfluences_ = static_cast<unsigned int>(influenceElements(*cluster).size());
    }
    // A vertex without a row, and the influences a row leaves out, weigh 0;
    // weights beyond the influences are not reported.
    const auto* skin = dynamic_cast<const SkinWeightData*>(cluster->data.get());
    const std::vector<double>* row = skin != nullptr && static_cast<size_t>(vertex->index) < skin->weights.size()
                                         ? &skin->weights[vertex->index]
                                         : nullptr;
    influenceCount = checkedInfluences_;
    weights.setLength(influenceCount);
    for (unsigned int i = 0; i < influenceCount; ++i) weights[i] = row != nullptr && i < row->size() ? (*row)[i] : 0.0;
    return status;
}
