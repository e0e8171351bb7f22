// Host API: an iterator over the components of a shape's geometry. For a
// mesh these are its vertices in vertex-id order, each handed out as a
// vertex component (MFn::kMeshVertComponent) naming that one vertex.
#pragma once

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

class MItGeometry {
public:
    // Over every vertex of the mesh the path ends at. A failure leaves the
    // iterator done.
    explicit MItGeometry(const MDagPath& path, MStatus* status = nullptr);
    explicit MItGeometry(const MObject& shape, MStatus* status = nullptr);
    ~MItGeometry();
    MItGeometry(const MItGeometry&) = delete;
    MItGeometry& operator=(const MItGeometry&) = delete;

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    // The number of components.
    int count(MStatus* status = nullptr) const;
    // The current component's index (its vertex id).
    int index(MStatus* status = nullptr) const;
    // A new component object for the current vertex.
    MObject component(MStatus* status = nullptr) const;

private:
    void start(const MObject& shape, MStatus* status);

    MObject node_;
    int count_ = 0;
    int position_ = 0;
};
