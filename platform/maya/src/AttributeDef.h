// One attribute of a node type (static) or of one node (dynamic): names,
// kind, default and, for compounds, children. Attribute MObjects refer to
// these. Internal to the stand-in.
#pragma once

#include "SceneObject.h"

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace k7r_standin {

// A stored attribute value. Integers of every width and enums hold long long,
// floats and doubles hold double (a float attribute stores float-rounded
// values), lengths are centimetres, angles radians. Matrix values hold a
// MatrixDataObject.
using Value = std::variant<std::monostate, bool, long long, double, std::string,
                           std::shared_ptr<SceneObject>, std::vector<std::string>,
                           std::vector<int>, std::vector<double>>;

enum class AttrKind {
    Numeric,   // MFnNumericAttribute: bool, integers, floats; k2/k3 types have children
    Unit,      // MFnUnitAttribute: a length or an angle (double)
    Enum,      // MFnEnumAttribute
    Typed,     // MFnTypedAttribute: string, arrays, matrix data
    Compound,  // MFnCompoundAttribute
    Message,   // MFnMessageAttribute: connections only
    Matrix,    // MFnMatrixAttribute
};

enum class UnitKind { None, Distance, Angle };

struct AttrDef : SceneObject {
    MFn::Type apiType() const override;

    std::string longName;
    std::string shortName;
    AttrKind kind = AttrKind::Numeric;
    MFnNumericData::Type numericType = MFnNumericData::kInvalid;
    MFnData::Type dataType = MFnData::kInvalid;
    UnitKind unit = UnitKind::None;
    bool array = false;
    bool dynamic = false;
    Value defaultValue;
    std::vector<std::string> enumFields;
    std::vector<std::shared_ptr<AttrDef>> children;
    const AttrDef* parent = nullptr;

    // True for attributes whose plugs carry a plain value (not compounds or
    // messages).
    bool holdsValue() const;
    bool isIntegral() const;
    bool isFloating() const;
    bool isSinglePrecision() const;
    // Finds this attribute or a descendant by long or short name.
    const AttrDef* findByName(const std::string& name) const;
};

using AttrPtr = std::shared_ptr<AttrDef>;

// Builders for attribute tables and dynamic attributes.
AttrPtr makeNumeric(const std::string& longName, const std::string& shortName,
                    MFnNumericData::Type type, Value defaultValue);
AttrPtr makeUnit(const std::string& longName, const std::string& shortName, UnitKind unit,
                 double defaultValue);
AttrPtr makeEnum(const std::string& longName, const std::string& shortName,
                 std::vector<std::string> fields, long long defaultValue);
AttrPtr makeTyped(const std::string& longName, const std::string& shortName,
                  MFnData::Type type);
AttrPtr makeMessage(const std::string& longName, const std::string& shortName);
AttrPtr makeMatrix(const std::string& longName, const std::string& shortName);
AttrPtr makeCompound(const std::string& longName, const std::string& shortName,
                     std::vector<AttrPtr> children);
// A numeric compound of 2 or 3 children, e.g. float3 "color" with colorR/G/B.
AttrPtr makeNumericCompound(const std::string& longName, const std::string& shortName,
                            MFnNumericData::Type parentType, std::vector<AttrPtr> children);
AttrPtr asArray(AttrPtr attribute);

} // namespace k7r_standin
