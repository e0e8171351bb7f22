// The host's node types: type name as the scene file spells it, exact MFn
// type, whether it is a DAG node, and its static attributes (inherited ones
// first, in definition order). Internal to the stand-in.
#pragma once

#include "AttributeDef.h"

#include <string>
#include <vector>

namespace k7r_standin {

struct NodeType {
    std::string name;
    MFn::Type type = MFn::kInvalid;
    bool dag = false;
    std::vector<AttrPtr> attributes;
};

// The type called `name` ("transform", "mesh", ...), or nullptr.
const NodeType* findNodeType(const std::string& name);
// The DAG root's type (not creatable from scene files).
const NodeType& worldNodeType();

} // namespace k7r_standin
