// Whether a mesh's shading asks for tangents: a surface shader whose
// "normalCamera" input is connected (a normal or bump map) needs them.
#pragma once

class MObjectArray;

namespace k7r {

// True when, among `shadingGroups` in order, one's surface shader (the first
// node feeding its "surfaceShader" plug) has a source on "normalCamera". A
// group whose plug is missing or unconnected is passed over.
bool anyShaderHasNormalMap(const MObjectArray& shadingGroups);

} // namespace k7r
