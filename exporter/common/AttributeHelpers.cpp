#include "exporter/common/AttributeHelpers.h"

#include "exporter/common/HexText.h"

#include <maya/MDGContext.h>
#include <maya/MFnBase.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

namespace k7r {

namespace {

// Looks the attribute up by its long or short name.
bool findAttributePlug(const MFnDependencyNode& node, const char* attribute, MPlug& plug)
{
    MStatus status;
    plug = node.findPlug(MString(attribute), &status);
    return status == MS::kSuccess;
}

template <typename T>
bool readAttribute(const MFnDependencyNode& node, const char* attribute, T& value)
{
    MPlug plug;
    if (!findAttributePlug(node, attribute, plug))
        return false;
    T read = value;
    if (plug.getValue(read, MDGContext::fsNormal) != MS::kSuccess)
        return false;
    value = read;
    return true;
}

bool matchesType(const MObject& object, MFn::Type type, bool exactType)
{
    return exactType ? object.apiType() == type : object.hasFn(type);
}

} // namespace

bool getSourcePlugs(const MFnDependencyNode& node, const char* attribute, MPlugArray& sources)
{
    MStatus status;
    MPlug plug = node.findPlug(MString(attribute), true, &status);
    if (status == MS::kSuccess)
        plug.connectedTo(sources, true, false);
    return sources.length() > 0;
}

bool findConnectedNode(const MFnDependencyNode& node, MFnBase& functionSet, MFn::Type type,
                       bool asDestination, bool asSource, bool exactType)
{
    MPlugArray connected;
    node.getConnections(connected);
    for (unsigned i = 0; i < connected.length(); ++i) {
        MPlug plug = connected[i];
        MPlugArray others;
        plug.connectedTo(others, asDestination, asSource);
        for (unsigned j = 0; j < others.length(); ++j) {
            MObject other = others[j].node();
            if (matchesType(other, type, exactType)) {
                functionSet.setObject(other);
                return true;
            }
        }
    }
    return false;
}

bool getFloatAttribute(const MFnDependencyNode& node, const char* attribute, float& value)
{
    return readAttribute(node, attribute, value);
}

bool getIntAttribute(const MFnDependencyNode& node, const char* attribute, int& value)
{
    return readAttribute(node, attribute, value);
}

bool getBoolAttribute(const MFnDependencyNode& node, const char* attribute, bool& value)
{
    return readAttribute(node, attribute, value);
}

bool getStringAttribute(const MFnDependencyNode& node, const char* attribute, MString& value)
{
    return readAttribute(node, attribute, value);
}

bool getHexAttribute(const MFnDependencyNode& node, const char* attribute, std::int32_t& value)
{
    MString text;
    if (!getStringAttribute(node, attribute, text))
        return false;
    parseHexText(text.asChar(), value);
    return true;
}

bool attributeExists(const MFnDependencyNode& node, const char* attribute)
{
    MPlug plug;
    return findAttributePlug(node, attribute, plug);
}

double radiansToDegrees(double radians)
{
    return radians * 180.0 / 3.141592653589793;
}

bool findSkinCluster(const MFnDependencyNode& mesh, MFnSkinCluster& skinCluster)
{
    MPlug inMesh;
    if (!findAttributePlug(mesh, "inMesh", inMesh) || !inMesh.isConnected())
        return false;
    MStatus status;
    MItDependencyGraph upstream(inMesh, MFn::kInvalid, MItDependencyGraph::kUpstream,
                                MItDependencyGraph::kDepthFirst,
                                MItDependencyGraph::kPlugLevel, &status);
    if (status != MS::kSuccess)
        return false;
    upstream.disablePruningOnFilter();
    for (; !upstream.isDone(); upstream.next()) {
        MObject node = upstream.thisNode();
        if (node.apiType() == MFn::kSkinClusterFilter) {
            skinCluster.setObject(node);
            return true;
        }
    }
    return false;
}

} // namespace k7r
