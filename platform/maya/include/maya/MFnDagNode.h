// Host API: the function set of DAG nodes: parents, children, paths and
// path names, and the intermediate and underworld flags.
#pragma once

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MTypes.h>

class MFnDagNode : public MFnDependencyNode {
public:
    MFnDagNode();
    explicit MFnDagNode(const MObject& object, MStatus* status = nullptr);
    // Attached through a path: getPath and the path names use that path.
    explicit MFnDagNode(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    using MFnBase::setObject;
    MStatus setObject(const MDagPath& path);

    unsigned int childCount(MStatus* status = nullptr) const;
    MObject child(unsigned int index, MStatus* status = nullptr) const;
    // Top-level nodes have the world as their one parent.
    unsigned int parentCount(MStatus* status = nullptr) const;
    MObject parent(unsigned int index, MStatus* status = nullptr) const;
    bool isInstanced(bool indirect = true, MStatus* status = nullptr) const;

    // The path the function set was attached through, else the node's first
    // path (through the first parent at every level).
#if MAYA_API_VERSION >= 201100
    MStatus getPath(MDagPath& path) const;
    MString partialPathName(MStatus* status = nullptr) const;
    MString fullPathName(MStatus* status = nullptr) const;
#else
    MStatus getPath(MDagPath& path);
    MString partialPathName(MStatus* status = nullptr);
    MString fullPathName(MStatus* status = nullptr);
#endif
    MDagPath dagPath(MStatus* status = nullptr) const;

    bool isIntermediateObject(MStatus* status = nullptr) const;
    bool inUnderWorld(MStatus* status = nullptr) const;

private:
    MDagPath path_;
};
