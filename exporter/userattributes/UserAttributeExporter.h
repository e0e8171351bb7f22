// The UserAttributes section writer: the attributes users added to the
// exported transforms, grouped under each transform's node identifier.
#pragma once

#include "exporter/common/ExportContext.h"

#include <ostream>

class MFnDependencyNode;
class MObject;

namespace k7r {

class UserAttributeExporter {
public:
    // No option or setting of the context changes what this section holds.
    explicit UserAttributeExporter(const ExportContext& context);

    // Appends the whole section to `out`, without a final line feed. Reads
    // the node map the Scene pass filled: which transforms were exported,
    // and their node identifiers. Always true: an attribute that cannot be
    // written is reported and left out.
    bool writeUserAttributes(const ExportContext& context, std::ostream& out);

private:
    // Appends the Attribute lines of the node's own dynamic attributes.
    void writeAttributes(MFnDependencyNode& node, std::ostream& lines) const;
    void writeAttribute(MFnDependencyNode& node, const MObject& attribute,
                        std::ostream& lines) const;
};

} // namespace k7r
