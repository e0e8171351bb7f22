#include "Faults.h"

#include <k7r_standin/StandIn.h>

namespace k7r_standin {

bool callFails(const std::string& call, const std::string& qualifier) {
    if (hasFault(call)) {
        markFaultFired(call);
        return true;
    }
    if (qualifier.empty()) return false;
    const std::string qualified = call + "@" + qualifier;
    if (!hasFault(qualified)) return false;
    markFaultFired(qualified);
    return true;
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
        "MFnMesh::getConnectedShaders",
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
