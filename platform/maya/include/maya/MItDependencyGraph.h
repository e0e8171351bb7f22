// Host API: an iterator over the dependency graph from a root plug or node,
// following connections upstream (towards sources) or downstream. The root
// node comes first; each node is visited once (see README.md for the order).
#pragma once

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>

#include <memory>

class MItDependencyGraph {
public:
    enum Direction { kDownstream = 0, kUpstream };
    enum Traversal { kDepthFirst = 0, kBreadthFirst };
    enum Level { kNodeLevel = 0, kPlugLevel };

    MItDependencyGraph(MPlug& rootPlug, MFn::Type filter = MFn::kInvalid,
                       Direction direction = kDownstream, Traversal traversal = kDepthFirst,
                       Level level = kNodeLevel, MStatus* status = nullptr);
    MItDependencyGraph(MObject& rootNode, MFn::Type filter = MFn::kInvalid,
                       Direction direction = kDownstream, Traversal traversal = kDepthFirst,
                       Level level = kNodeLevel, MStatus* status = nullptr);
    ~MItDependencyGraph();
    MItDependencyGraph(const MItDependencyGraph&) = delete;
    MItDependencyGraph& operator=(const MItDependencyGraph&) = delete;

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    MObject thisNode(MStatus* status = nullptr) const;
    MObject currentItem(MStatus* status = nullptr) const { return thisNode(status); }

    // With pruning (the default) the walk does not go on through nodes that
    // the filter rejects; a kInvalid filter rejects nothing.
    void disablePruningOnFilter();
    void enablePruningOnFilter();
    bool isPruningOnFilter() const { return pruning_; }

private:
    // The walk goes as far as the caller iterates (stand-in only).
    struct Walk;
    void walk();

    MPlug rootPlug_;
    MObject rootNode_;
    MFn::Type filter_;
    Direction direction_;
    Traversal traversal_;
    bool pruning_ = true;
    bool failed_ = false;
    std::unique_ptr<Walk> walk_;
};
