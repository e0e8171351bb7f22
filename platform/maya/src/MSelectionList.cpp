#include <maya/MSelectionList.h>

MSelectionList::MSelectionList() = default;
MSelectionList::MSelectionList(const MSelectionList& other) = default;
MSelectionList& MSelectionList::operator=(const MSelectionList& other) = default;
MSelectionList::~MSelectionList() = default;

void MSelectionList::indexItem(size_t position) {
    byNode_.emplace(items_[position].node.standInObject().get(), position);
}

MStatus MSelectionList::clear() {
    items_.clear();
    byNode_.clear();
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
    indexItem(items_.size() - 1);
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
    indexItem(items_.size() - 1);
    return MStatus();
}

bool MSelectionList::hasItem(const MDagPath& path, const MObject&, MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    auto range = byNode_.equal_range(path.node().standInObject().get());
    for (auto it = range.first; it != range.second; ++it) {
        const Item& item = items_[it->second];
        if (item.path.isValid() && item.path == path) return true;
    }
    return false;
}

bool MSelectionList::hasItem(const MObject& node, MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return byNode_.count(node.standInObject().get()) != 0;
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
    byNode_.clear();
    for (size_t position = 0; position < items_.size(); ++position) indexItem(position);
    return MStatus();
}
