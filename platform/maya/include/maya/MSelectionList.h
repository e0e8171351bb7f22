// Host API: a list of selected items: DAG paths or dependency nodes, in the
// order they were added.
#pragma once

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <unordered_map>
#include <vector>

class MSelectionList {
public:
    MSelectionList();
    MSelectionList(const MSelectionList& other);
    MSelectionList& operator=(const MSelectionList& other);
    ~MSelectionList();

    MStatus clear();
    bool isEmpty(MStatus* status = nullptr) const;
    unsigned int length(MStatus* status = nullptr) const;

    // Appends the path (components are not modelled; the merge flag only
    // avoids a duplicate).
    MStatus add(const MDagPath& path, const MObject& component = MObject::kNullObj,
                bool mergeWithExisting = false);
    // Appends a dependency node (a DAG node through its first path).
    MStatus add(const MObject& node, bool mergeWithExisting = false);

    // True when an equal path / the node was added.
    bool hasItem(const MDagPath& path, const MObject& component = MObject::kNullObj,
                 MStatus* status = nullptr) const;
    bool hasItem(const MObject& node, MStatus* status = nullptr) const;

    // The node of item `index` (for a DAG item, the node at the path's end).
    MStatus getDependNode(unsigned int index, MObject& node) const;
    MStatus getDagPath(unsigned int index, MDagPath& path) const;
    MStatus getDagPath(unsigned int index, MDagPath& path, MObject& component) const;
    MStatus remove(unsigned int index);

private:
    struct Item {
        MObject node;
        MDagPath path;  // invalid for a dependency node
    };
    void indexItem(size_t position);

    std::vector<Item> items_;
    // Item positions by node (stand-in only): hasItem looks at the items of
    // one node, not at the whole list.
    std::unordered_multimap<const void*, size_t> byNode_;
};
