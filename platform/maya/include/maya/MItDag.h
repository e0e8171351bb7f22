// Host API: an iterator over the DAG, starting at the world. Each path is
// visited once (an instanced node once per path); with a filter only nodes of
// that type (derived types included) are visited. Underworld nodes are not.
#pragma once

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <memory>

class MItDag {
public:
    enum TraversalType { kInvalidType = 0, kDepthFirst, kBreadthFirst };

    MItDag(TraversalType traversal = kDepthFirst, MFn::Type filter = MFn::kInvalid,
           MStatus* status = nullptr);
    ~MItDag();
    MItDag(const MItDag&) = delete;
    MItDag& operator=(const MItDag&) = delete;

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    MObject item(MStatus* status = nullptr) const;
    MObject currentItem(MStatus* status = nullptr) const { return item(status); }
    MStatus getPath(MDagPath& path) const;
    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;
    // The number of nodes below the world on the current path.
    unsigned int depth(MStatus* status = nullptr) const;

private:
    // The walk's position and what is left to visit (stand-in only).
    struct Walk;
    std::unique_ptr<Walk> walk_;
};
