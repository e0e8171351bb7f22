// Conversions between the host API's handles (MObject, MDagPath, MPlug) and
// the scene's own objects. Internal to the stand-in.
#pragma once

#include "Node.h"
#include "PlugKey.h"
#include "Scene.h"

#include <maya/MDagPath.h>
#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

namespace k7r_standin {

MObject handleOf(const Node* node);
MObject handleOf(const Node& owner, const AttrDef* attribute);
// The node / attribute behind a handle, or nullptr.
Node* nodeOf(const MObject& object);
const AttrDef* attributeOf(const MObject& object);

// The node a function set is attached to; reports kInvalidParameter into
// `status` when it is not attached to a node.
Node* attachedNode(const MFnBase& functionSet, MStatus* status);

// A numeric attribute of the node a function set is attached to (0 when
// unattached, with kInvalidParameter in `status`).
double attachedNumber(const MFnBase& functionSet, const char* attribute, MStatus* status);

// The attribute an attribute function set is attached to, likewise.
const AttrDef* attachedAttribute(const MFnBase& functionSet, MStatus* status);

// A path of the current scene's path tree; an invalid path when the nodes
// are no path of the current scene.
MDagPath pathOf(const DagPathNodes& nodes);
MDagPath pathOf(const std::shared_ptr<const DagPathTree>& tree, const DagPathEntry* entry);
// The node's first path in the current scene (through first parents).
MDagPath firstPathOf(const Node& node);
DagPathNodes nodesOf(const MDagPath& path);

MPlug plugOf(const Node& node, const PlugKey& key);
PlugKey keyOf(const MPlug& plug);

} // namespace k7r_standin
