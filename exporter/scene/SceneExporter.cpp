// SceneExporter: construction, the walk from the world, the selection closure
// and the node identifiers.
#include "exporter/scene/SceneExporter.h"

#include "exporter/xml/XmlAttribute.h"

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MFnDagNode.h>
#include <maya/MGlobal.h>
#include <maya/MItDag.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <cstring>
#include <vector>

namespace k7r {

SceneExporter::SceneExporter(const ExportContext& context)
    : options(context.options),
      selectionList(),
      unitScale(context.unitScale),
      nodeCounter(0)
{
}

SceneExporter::~SceneExporter() = default;

MStatus SceneExporter::writeScene(ExportContext& context, std::ostream& buffer)
{
    MStatus status;
    MItDag dag(MItDag::kDepthFirst, MFn::kInvalid, &status);
    if (status != MS::kSuccess)
        return MS::kFailure;

    buffer << "  <Scene>\n";
    if (options.selection)
        addActiveSelection();
    if (!dag.isDone()) {
        // The first item of an unfiltered walk is the world; only its
        // transform children start elements.
        MObject root = dag.item();
        MFnDagNode world(root);
        for (unsigned i = 0; i < world.childCount(); ++i) {
            MObject child = world.child(i);
            if (!child.hasFn(MFn::kTransform))
                continue;
            MFnTransform transform(child);
            writeNode(context, transform, buffer, 0);
        }
    }
    buffer << "  </Scene>\n";
    return MS::kSuccess;
}

void SceneExporter::addActiveSelection()
{
    MSelectionList active;
#if MAYA_API_VERSION >= 201200
    MGlobal::getActiveSelectionList(active, false);
#else
    MGlobal::getActiveSelectionList(active);
#endif
    for (unsigned i = 0; i < active.length(); ++i) {
        MObject node;
        active.getDependNode(i, node);
        addWithParents(node);
    }
}

// Selecting a node admits it and all its ancestors (every parent of an
// instance), so the walk from the world can reach it; its descendants stay
// out. The ancestors are taken from a list of nodes still to admit, not by
// nested calls, since the scene decides how deep they go; parents are taken
// in order, each with its own ancestors first.
void SceneExporter::addWithParents(const MObject& node)
{
    std::vector<MObject> pending{node};
    while (!pending.empty()) {
        MObject object = pending.back();
        pending.pop_back();
        if (!object.hasFn(MFn::kDagNode))
            continue;
        MFnDagNode dagNode(object);
        MDagPath path;
        dagNode.getPath(path);
        // A node already admitted has had its ancestors admitted too; walking
        // them again would cost selected nodes times depth (and grow with
        // every level of instancing).
        if (selectionList.hasItem(path))
            continue;
        selectionList.add(path, MObject::kNullObj, false);
        // Last parent first, so that the first is taken next.
        for (unsigned i = dagNode.parentCount(); i > 0; --i)
            pending.push_back(dagNode.parent(i - 1));
    }
}

void SceneExporter::writeIndent(std::ostream& out, std::uint32_t depth)
{
    for (std::uint32_t i = 0; i < depth + 2; ++i)
        out << "  ";
}

// Identifiers follow the order of the start tags: parents before children.
void SceneExporter::writeNodeId(MFnDagNode& transform, NodeMap& nodeMap,
                                std::ostream& out)
{
    ++nodeCounter;
    const std::string key = transform.partialPathName().asChar();
    auto found = nodeMap.find(key);
    if (found != nodeMap.end()) {
        found->second.nodeId = nodeCounter;
    } else {
        NodeRecord record;
        record.nodeId = nodeCounter;
        nodeMap.emplace(key, record);
    }
    writeXmlAttribute(out, "nodeId", nodeCounter);
}

bool isDefaultCameraName(const char* name)
{
    static const char* const names[] = {"persp", "top", "side", "front"};
    for (const char* candidate : names) {
        if (std::strcmp(name, candidate) == 0)
            return true;
    }
    return false;
}

} // namespace k7r
