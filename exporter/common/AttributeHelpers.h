// Stateless readers of one attribute or one connection of a host node.
//
// The caller presets `value` with what it wants when the attribute is missing
// (its default); a reader overwrites it only when the attribute was found and
// read. None of them shows a message: a missing attribute, a plug that cannot
// be read or a failing host call simply keeps the preset.
#pragma once

#include <maya/MFn.h>

#include <cstdint>

class MFnBase;
class MFnDependencyNode;
class MFnSkinCluster;
class MPlugArray;
class MString;

namespace k7r {

// Fills `sources` with the plugs that feed the attribute. Returns true when
// `sources` holds at least one plug afterwards; a missing attribute leaves
// `sources` as it was passed.
bool getSourcePlugs(const MFnDependencyNode& node, const char* attribute, MPlugArray& sources);

// Searches the node's connections, in the host's order, for a node on the
// other end of a connection in the given direction(s) that has `type` (exactly
// when `exactType`, or as a base type otherwise). Attaches `functionSet` to
// the first match and returns true; false when nothing matches.
bool findConnectedNode(const MFnDependencyNode& node, MFnBase& functionSet, MFn::Type type,
                       bool asDestination, bool asSource, bool exactType);

bool getFloatAttribute(const MFnDependencyNode& node, const char* attribute, float& value);
bool getIntAttribute(const MFnDependencyNode& node, const char* attribute, int& value);
bool getBoolAttribute(const MFnDependencyNode& node, const char* attribute, bool& value);
bool getStringAttribute(const MFnDependencyNode& node, const char* attribute, MString& value);

// Reads a text attribute and parses it as hexadecimal (parseHexText). Returns
// true whenever the text was read, also when it does not parse; only a parsed
// text changes `value`.
bool getHexAttribute(const MFnDependencyNode& node, const char* attribute, std::int32_t& value);

bool attributeExists(const MFnDependencyNode& node, const char* attribute);

double radiansToDegrees(double radians);

// Finds the skin cluster upstream of the mesh's "inMesh" plug (the first one
// met depth-first) and attaches `skinCluster` to it.
bool findSkinCluster(const MFnDependencyNode& mesh, MFnSkinCluster& skinCluster);

} // namespace k7r
