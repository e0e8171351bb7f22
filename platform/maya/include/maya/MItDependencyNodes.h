// Host API: an iterator over every node of the scene in creation order (the
// world excluded); with a filter only nodes of that type, derived types
// included.
#pragma once

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <vector>

class MItDependencyNodes {
public:
    explicit MItDependencyNodes(MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);
    ~MItDependencyNodes();
    MItDependencyNodes(const MItDependencyNodes&) = delete;
    MItDependencyNodes& operator=(const MItDependencyNodes&) = delete;

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    MObject item(MStatus* status = nullptr) const;
    MObject thisNode(MStatus* status = nullptr) const { return item(status); }

private:
    std::vector<MObject> nodes_;
    size_t position_ = 0;
};
