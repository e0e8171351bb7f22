#include <maya/MSelectionList.h>

MSelectionList::MSelectionList() = default;
MSelectionList::MSelectionList(const MSelectionList& other) = default;
MSelectionList& MSelectionList::operator=(const MSelectionList& other) = default;
MSelectionList::~MSelectionList() = default;

MStatus MSelectionList::clear() {
    items_.clear();
    return MStatus();
}

bool MSelectionList::isEmpty(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return items_.empty();
}

unsigned int MSelectionList::length(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return static_cast<unsigned int>(items_.size());
}

MStatus MSelectionList::add(const MDagPath& path, const MObject&, bool mergeWithExisting) {
    if (!path.isValid()) return MStatus(MS::kInvalidParameter);
    if (mergeWithExisting && hasItem(path)) return MStatus();
    items_.push_back({path.node(), path});
    return MStatus();
}

MStatus MSelectionList::add(const MObject& node, bool mergeWithExisting) {
    if (node.isNull()) return MStatus(MS::kInvalidParameter);
    if (node.hasFn(MFn::kDagNode)) {
        MDagPath path;
        MDagPath::getAPathTo(node, path);
        return add(path, MObject::kNullObj, mergeWithExisting);
    }
    if (mergeWithExisting && hasItem(node)) return MStatus();
    items_.push_back({node, MDagPath()});
    return MStatus();
}

bool MSelectionList::hasItem(const MDagPath& path, const MObject&, MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    for (const Item& item : items_) {
        if (item.path.isValid() && item.path == path) return true;
    }
    return false;
}

bool MSelectionList::hasItem(const MObject& node, MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    for (const Item& item : items_) {
        if (item.node == node) return true;
    }
    return false;
}

MStatus MSelectionList::getDependNode(unsigned int index, MObject& node) const {
    if (index >= items_.size()) return MStatus(MS::kInvalidParameter);
    node = items_[index].node;
    return MStatus();
}

MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& path) const {
    if (index >= items_.size() || !items_[index].path.isValid()) {
        return MStatus(MS::kInvalidParameter);
    }
    path = items_[index].path;
    return MStatus();
}

MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& path, MObject& component) const {
    component = MObject();
    return getDagPath(index, path);
}

MStatus MSelectionList::remove(unsigned int index) {
    if (index >= items_.size()) return MStatus(MS::kInvalidParameter);
    items_.erase(items_.begin() + index);
    return MStatus();
}
