#include <maya/MItDependencyGraph.h>

#include "Faults.h"
#include "Handles.h"
#include "TypeTable.h"

#include <deque>
#include <unordered_set>

using namespace k7r_standin;

namespace {

// The nodes one step away from `node` in the walk's direction, in
// connection order; with `onlyPlug`, only through that plug.
std::vector<Node*> neighbours(const Node* node, const PlugKey* onlyPlug, bool upstream) {
    std::vector<Node*> out;
    const Scene& scene = currentScene();
    if (onlyPlug != nullptr) {
        if (!upstream) {
            for (const Connection* c : scene.destinationsOf(*node, *onlyPlug)) out.push_back(c->destination);
        } else if (const Connection* c = scene.sourceOf(*node, *onlyPlug)) {
            out.push_back(c->source);
        }
        return out;
    }
    for (const Connection* c : scene.connectionsOf(*node)) {
        if ((upstream ? c->destination : c->source) == node) {
            out.push_back(upstream ? c->source : c->destination);
        }
    }
    return out;
}

} // namespace

MItDependencyGraph::MItDependencyGraph(MPlug& rootPlug, MFn::Type filter, Direction direction,
                                       Traversal traversal, Level level, MStatus* status)
    : rootNode_(rootPlug.node()), filter_(filter), direction_(direction), traversal_(traversal) {
    if (level == kPlugLevel) rootPlug_ = rootPlug;
    Node* root = nodeOf(rootNode_);
    failed_ = root == nullptr || callFailsFor("MItDependencyGraph", [root] {
                  return currentScene().displayName(*root);
              });
    if (status != nullptr) *status = failed_ ? MS::kFailure : MS::kSuccess;
    walk();
}

MItDependencyGraph::MItDependencyGraph(MObject& rootNode, MFn::Type filter, Direction direction,
                                       Traversal traversal, Level, MStatus* status)
    : rootNode_(rootNode), filter_(filter), direction_(direction), traversal_(traversal) {
    Node* root = nodeOf(rootNode_);
    failed_ = root == nullptr || callFailsFor("MItDependencyGraph", [root] {
                  return currentScene().displayName(*root);
              });
    if (status != nullptr) *status = failed_ ? MS::kFailure : MS::kSuccess;
    walk();
}

MItDependencyGraph::~MItDependencyGraph() = default;

void MItDependencyGraph::walk() {
    nodes_.clear();
    position_ = 0;
    if (failed_) return;
    Node* root = nodeOf(rootNode_);
    const bool upstream = direction_ == kUpstream;
    auto accepted = [this](const Node* node) {
        return filter_ == MFn::kInvalid || typeDerivesFrom(node->apiType(), filter_);
    };
    std::unordered_set<const Node*> seen{root};
    std::deque<Node*> pending;
    if (accepted(root)) nodes_.push_back(handleOf(root));
    PlugKey rootKey;
    if (!rootPlug_.isNull()) rootKey = keyOf(rootPlug_);
    std::vector<Node*> first = neighbours(root, rootPlug_.isNull() ? nullptr : &rootKey, upstream);
    pending.assign(first.begin(), first.end());
    while (!pending.empty()) {
        Node* node = pending.front();
        pending.pop_front();
        if (!seen.insert(node).second) continue;
        const bool matches = accepted(node);
        if (matches) nodes_.push_back(handleOf(node));
        if (!matches && pruning_) continue;
        std::vector<Node*> next = neighbours(node, nullptr, upstream);
        if (traversal_ == kDepthFirst) {
            pending.insert(pending.begin(), next.begin(), next.end());
        } else {
            pending.insert(pending.end(), next.begin(), next.end());
        }
    }
}

bool MItDependencyGraph::isDone(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return position_ >= nodes_.size();
}

MStatus MItDependencyGraph::next() {
    if (position_ >= nodes_.size()) return MStatus(MS::kFailure);
    ++position_;
    return MStatus();
}

MStatus MItDependencyGraph::reset() {
    position_ = 0;
    return MStatus();
}

MObject MItDependencyGraph::thisNode(MStatus* status) const {
    const bool done = position_ >= nodes_.size();
    if (status != nullptr) *status = done ? MS::kFailure : MS::kSuccess;
    return done ? MObject() : nodes_[position_];
}

void MItDependencyGraph::disablePruningOnFilter() {
    pruning_ = false;
    walk();
}

void MItDependencyGraph::enablePruningOnFilter() {
    pruning_ = true;
    walk();
}
