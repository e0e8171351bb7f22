// Host API: the function set of every dependency node: its name, attributes,
// plugs and connections.
#pragma once

#include <maya/MFnBase.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

class MPlugArray;

class MFnDependencyNode : public MFnBase {
public:
    enum MAttrClass {
        kLocalDynamicAttr = 1,  // added to this one node
        kNormalAttr,            // a static attribute of the node type
        kExtensionAttr,
        kInvalidAttr
    };

    MFnDependencyNode();
    explicit MFnDependencyNode(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    // The node's own (short) name.
    MString name(MStatus* status = nullptr) const;
    // The node type's name, e.g. "transform".
    MString typeName(MStatus* status = nullptr) const;

    // The plug of the attribute whose long or short name is `name`; fails
    // when the node has no such attribute.
    MPlug findPlug(const MString& name, MStatus* status = nullptr) const;
    MPlug findPlug(const MString& name, bool wantNetworkedPlug, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, bool wantNetworkedPlug,
                   MStatus* status = nullptr) const;

    bool hasAttribute(const MString& name, MStatus* status = nullptr) const;
    MObject attribute(const MString& name, MStatus* status = nullptr) const;
    // Every attribute: the type's static ones in definition order, then the
    // dynamic ones in the order they were added; compound children follow
    // their parent.
    unsigned int attributeCount(MStatus* status = nullptr) const;
    MObject attribute(unsigned int index, MStatus* status = nullptr) const;
    MAttrClass attributeClass(const MObject& attribute, MStatus* status = nullptr) const;

    // Every plug of the node that takes part in a connection, in the order
    // the connections were made, each once.
    MStatus getConnections(MPlugArray& plugs) const;

    // True for the host's built-in nodes.
    bool isDefaultNode(MStatus* status = nullptr) const;
};
