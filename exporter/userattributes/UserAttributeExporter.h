// The UserAttributes section writer: the attributes users added to the
// exported transforms, grouped under each transform's node identifier.
#pragma once

#include "exporter/common/ExportContext.h"

#include <ostream>

class MFnDependencyNode;
class MObject;

class UserAttributeExporter {
public:
    // Reads the node map the Scene pass filled: which transforms were
    // exported, and their node identifiers.
    explicit UserAttributeExporter(const ExportContext& context);

    UserAttributeExporter(const UserAttributeExporter&) = delete;
    UserAttributeExporter& operator=(const UserAttributeExporter&) = delete;

    // Appends the whole section to `out`, without a final line feed. Always
    // true: an attribute that cannot be written is reported and left out.
    bool writeUserAttributes(std::ostream& out);

private:
    // Appends the Attribute lines of the node's own dynamic attributes.
    void writeAttributes(MFnDependencyNode& node, std::ostream& lines) const;
    void writeAttribute(MFnDependencyNode& node, const MObject& attribute,
                        std::ostream& lines) const;

    const NodeMap& nodeMap;
};
