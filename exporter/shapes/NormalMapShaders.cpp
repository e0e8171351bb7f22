/*
 * Decides whether a mesh needs tangents by walking its shading groups and checking each group's
 * surface shader for a connection into normalCamera; the first match ends the search.
 */
#include "exporter/shapes/NormalMapShaders.h"

#include "exporter/common/AttributeHelpers.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MObjectArray.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

namespace k7r {

bool anyShaderHasNormalMap(const MObjectArray& shadingGroups)
{
    for (unsigned i = 0; i < shadingGroups.length(); ++i) {
        MFnDependencyNode group(shadingGroups[i]);
        MStatus found;
        MPlug surfaceShader = group.findPlug(MString("surfaceShader"), true, &found);
        if (found != MS::kSuccess)
            continue;
        MPlugArray shaders;
        // Only plugs feeding into surfaceShader are collected (as destination, not as source), and
        // just the first of them is examined below.
        surfaceShader.connectedTo(shaders, true, false);
        if (shaders.length() == 0)
            continue;
        MObject shader = shaders[0].node();
        MPlugArray normalSources;
        if (getSourcePlugs(MFnDependencyNode(shader), "normalCamera", normalSources))
            return true;
    }
    return false;
}

} // namespace k7r
