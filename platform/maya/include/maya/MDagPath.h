// Host API: a path through the DAG from the world down to one node. An
// instanced node (several parents) has one path per route.
#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <memory>

namespace k7r_standin {
struct DagPathEntry;
}

class MDagPath {
public:
    MDagPath();
    MDagPath(const MDagPath& other);
    MDagPath& operator=(const MDagPath& other);
    ~MDagPath();

    // A path to `node` (its first one for an instanced node).
    static MStatus getAPathTo(const MObject& node, MDagPath& path);

    bool isValid(MStatus* status = nullptr) const;
    // The node at the end of the path.
    MObject node(MStatus* status = nullptr) const;
    // The lowest transform on the path (the node itself when it is one).
    MObject transform(MStatus* status = nullptr) const;
    // The number of nodes below the world.
    unsigned int length(MStatus* status = nullptr) const;
    MFn::Type apiType(MStatus* status = nullptr) const;
    bool hasFn(MFn::Type type, MStatus* status = nullptr) const;
    // "|group1|pCube1"; the world's path is the empty text.
    MString fullPathName(MStatus* status = nullptr) const;
    // The shortest unique end of the full path name (see README.md).
    MString partialPathName(MStatus* status = nullptr) const;
    MStatus pop(unsigned int count = 1);

    bool operator==(const MDagPath& other) const;
    bool operator!=(const MDagPath& other) const { return !(*this == other); }

    // Stand-in only: the path's entry in the scene's path tree (which the
    // pointer keeps alive, with the path's nodes).
    explicit MDagPath(std::shared_ptr<const k7r_standin::DagPathEntry> entry);
    const std::shared_ptr<const k7r_standin::DagPathEntry>& standInEntry() const { return entry_; }

private:
    std::shared_ptr<const k7r_standin::DagPathEntry> entry_;
};
