#include "DeformerOutputs.h"

#include "Scene.h"

namespace k7r_standin {
namespace {

// The connections from the deformer's outputGeometry elements, in connection
// order, until `visit` returns true.
template <typename Visit>
void forEachOutput(const Node& deformer, Visit visit) {
    for (const Connection* c : currentScene().connectionsOf(deformer)) {
        if (c->source != &deformer || c->sourceKey.steps.size() != 1) continue;
        const PlugStep& step = c->sourceKey.steps[0];
        if (step.attribute->longName == "outputGeometry" && step.index >= 0) {
            if (visit(static_cast<unsigned int>(step.index), *c->destination)) return;
        }
    }
}

} // namespace

long long outputIndexOf(const Node& deformer, const Node& shape) {
    long long found = -1;
    forEachOutput(deformer, [&](unsigned int index, const Node& output) {
        if (&output != &shape) return false;
        found = index;
        return true;
    });
    return found;
}

const Node* outputShapeAt(const Node& deformer, unsigned int index) {
    const Node* found = nullptr;
    forEachOutput(deformer, [&](unsigned int at, const Node& output) {
        if (at != index) return false;
        found = &output;
        return true;
    });
    return found;
}

} // namespace k7r_standin
