// Host API: a plug, i.e. one attribute of one node, with the element indices
// of any arrays on the way ("layered1.inputs[2].color"). Values are read and
// written through plugs; connections run between plugs.
#pragma once

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

#include <vector>

class MPlugArray;

class MPlug {
public:
    MPlug();
    // The plug of `attribute` on `node` (no element chosen on arrays).
    MPlug(const MObject& node, const MObject& attribute);
    MPlug(const MPlug& other);
    MPlug& operator=(const MPlug& other);
#if MAYA_API_VERSION >= 201200
    virtual ~MPlug();
#else
    ~MPlug();
#endif

    bool isNull(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    MObject attribute(MStatus* status = nullptr) const;
    // "node.attr" with short attribute names and element indices, e.g.
    // "pCube1.tx" or "layered1.cs[2].c" (see README.md).
    MString name(MStatus* status = nullptr) const;
    // With every option false: the attribute's short name alone.
    MString partialName(bool includeNodeName = false, bool includeNonMandatoryIndices = false,
                        bool includeInstancedIndices = false, bool useAlias = false,
                        bool useFullAttributePath = false, bool useLongNames = false,
                        MStatus* status = nullptr) const;

    bool isArray(MStatus* status = nullptr) const;
    bool isElement(MStatus* status = nullptr) const;
    bool isCompound(MStatus* status = nullptr) const;
    bool isChild(MStatus* status = nullptr) const;
    bool isDynamic(MStatus* status = nullptr) const;

    // Array plugs: the elements that exist (set, connected or created), in
    // ascending logical-index order.
    unsigned int numElements(MStatus* status = nullptr) const;
    MPlug elementByPhysicalIndex(unsigned int physicalIndex, MStatus* status = nullptr) const;
    MPlug elementByLogicalIndex(unsigned int logicalIndex, MStatus* status = nullptr) const;
    unsigned int logicalIndex(MStatus* status = nullptr) const;
    // Chooses element `index` of the array `attribute` on this plug's way
    // (the plug's own attribute when null).
    MStatus selectAncestorLogicalIndex(unsigned int index,
                                       const MObject& attribute = MObject::kNullObj);
    MPlug array(MStatus* status = nullptr) const;

    // Compounds.
    unsigned int numChildren(MStatus* status = nullptr) const;
    MPlug child(unsigned int index, MStatus* status = nullptr) const;
    MPlug child(const MObject& attribute, MStatus* status = nullptr) const;
    MPlug parent(MStatus* status = nullptr) const;

    // Connections. `plugs` is replaced by the plugs at the other ends: with
    // asDst the sources feeding this plug, with asSrc the plugs it feeds
    // (sources first), each in connection order. True when there are any.
    bool connectedTo(MPlugArray& plugs, bool asDst, bool asSrc,
                     MStatus* status = nullptr) const;
    bool isConnected(MStatus* status = nullptr) const;

    // Values, with the host's conversions among numeric kinds (see
    // README.md). A refused read leaves the value unchanged.
    MStatus getValue(bool& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(int& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(short& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(float& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(double& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(MString& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(MObject& value, MDGContext& context = MDGContext::fsNormal) const;

    MStatus setValue(bool value);
    MStatus setValue(int value);
    MStatus setValue(short value);
    MStatus setValue(float value);
    MStatus setValue(double value);
    MStatus setValue(const MString& value);
    MStatus setValue(const char* value);
    MStatus setValue(MObject& value);

    bool asBool(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    int asInt(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    short asShort(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    float asFloat(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    double asDouble(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MString asString(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MObject asMObject(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;

    bool operator==(const MPlug& other) const;
    bool operator!=(const MPlug& other) const { return !(*this == other); }

    // Stand-in only: the plug's node and, per step from the top-level
    // attribute down, the attribute and its element index (-1: none).
    MPlug(const MObject& node, std::vector<MObject> attributes, std::vector<int> indices);
    const std::vector<MObject>& standInAttributes() const { return attributes_; }
    const std::vector<int>& standInIndices() const { return indices_; }

private:
    MObject node_;
    std::vector<MObject> attributes_;
    std::vector<int> indices_;
};
