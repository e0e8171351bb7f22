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

// Nodes still to visit, in order: depth-first puts a node's neighbours in
// front, breadth-first behind. A node is expanded when it is taken, so the
// walk costs only the part the caller iterates.
struct MItDependencyGraph::Walk {
    MFn::Type filter = MFn::kInvalid;
    bool upstream = false;
    bool depthFirst = true;
    bool pruning = true;
    std::deque<Node*> pending;
    std::unordered_set<const Node*> seen;
    Node* current = nullptr;

    bool accepted(const Node* node) const {
        return filter == MFn::kInvalid || typeDerivesFrom(node->apiType(), filter);
    }

    void start(Node* root, const PlugKey* rootKey) {
        seen = {root};
        std::vector<Node*> first = neighbours(root, rootKey, upstream);
        pending.assign(first.begin(), first.end());
        current = root;
        if (!accepted(root)) advance();
    }

    void advance() {
        current = nullptr;
        while (!pending.empty() && current == nullptr) {
            Node* node = pending.front();
            pending.pop_front();
            if (!seen.insert(node).second) continue;
            const bool matches = accepted(node);
            if (matches || !pruning) expand(node);
            if (matches) current = node;
        }
    }

    void expand(const Node* node) {
        std::vector<Node*> next = neighbours(node, nullptr, upstream);
        if (depthFirst) {
            pending.insert(pending.begin(), next.begin(), next.end());
        } else {
            pending.insert(pending.end(), next.begin(), next.end());
        }
    }
};

void MItDependencyGraph::walk() {
    if (!walk_) walk_ = std::make_unique<Walk>();
    walk_->current = nullptr;
    if (failed_) return;
    walk_->filter = filter_;
    walk_->upstream = direction_ == kUpstream;
    walk_->depthFirst = traversal_ == kDepthFirst;
    walk_->pruning = pruning_;
    PlugKey rootKey;
    if (!rootPlug_.isNull()) rootKey = keyOf(rootPlug_);
    walk_->start(nodeOf(rootNode_), rootPlug_.isNull() ? nullptr : &rootKey);
}

MItDependencyGraph::~MItDependencyGraph() = default;

bool MItDependencyGraph::isDone(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return walk_->current == nullptr;
}

MStatus MItDependencyGraph::next() {
    if (isDone()) return MStatus(MS::kFailure);
    walk_->advance();
    return MStatus();
}

MStatus MItDependencyGraph::reset() {
    walk();
    return MStatus();
}

MObject MItDependencyGraph::thisNode(MStatus* status) const {
    const bool done = isDone();
    if (status != nullptr) *status = done ? MS::kFailure : MS::kSuccess;
    return done ? MObject() : handleOf(walk_->current);
}

void MItDependencyGraph::disablePruningOnFilter() {
    pruning_ = false;
    walk();
}

void MItDependencyGraph::enablePruningOnFilter() {
    pruning_ = true;
    walk();
}
