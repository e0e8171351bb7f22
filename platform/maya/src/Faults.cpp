#include "Faults.h"

#include <k7r_standin/StandIn.h>

namespace k7r_standin {

bool callFails(const std::string& call, const std::string& qualifier) {
    if (hasFault(call)) return true;
    return !qualifier.empty() && hasFault(call + "@" + qualifier);
}

bool isKnownFaultCall(const std::string& call) {
    static const char* const kCalls[] = {
        "MItDag",
        "MItDependencyNodes",
        "MItDependencyGraph",
        "MGlobal::getActiveSelectionList",
        "MGlobal::executeCommand",
        "MFnPlugin::registerCommand",
        "MFnPlugin::deregisterCommand",
        "MFnDependencyNode::findPlug",
        "MPlug::getValue",
        "MPlug::setValue",
        "MFnNurbsCurve::setObject",
        "MFnNurbsCurve::getCVs",
        "MFnMesh::getNormals",
        "MFnMesh::getUVSetNames",
        "MFnMesh::getColors",
        "MItMeshPolygon::numTriangles",
        "MItMeshPolygon::getTriangle",
        "MFnSkinCluster::getWeights",
        "MFnCharacter::setObject",
    };
    for (const char* known : kCalls) {
        if (call == known) return true;
    }
    return false;
}

} // namespace k7r_standin
