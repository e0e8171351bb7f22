#include "AttributeDef.h"

namespace k7r_standin {

MFn::Type AttrDef::apiType() const {
    switch (kind) {
    case AttrKind::Numeric: return MFn::kNumericAttribute;
    case AttrKind::Unit: return MFn::kUnitAttribute;
    case AttrKind::Enum: return MFn::kEnumAttribute;
    case AttrKind::Typed: return MFn::kTypedAttribute;
    case AttrKind::Compound: return MFn::kCompoundAttribute;
    case AttrKind::Message: return MFn::kMessageAttribute;
    case AttrKind::Matrix: return MFn::kMatrixAttribute;
    }
    return MFn::kAttribute;
}

bool AttrDef::holdsValue() const {
    return children.empty() && kind != AttrKind::Message && kind != AttrKind::Compound;
}

bool AttrDef::isIntegral() const {
    if (kind == AttrKind::Enum) return true;
    if (kind != AttrKind::Numeric) return false;
    return numericType == MFnNumericData::kByte || numericType == MFnNumericData::kChar ||
           numericType == MFnNumericData::kShort || numericType == MFnNumericData::kInt;
}

bool AttrDef::isFloating() const {
    if (kind == AttrKind::Unit) return true;
    return kind == AttrKind::Numeric &&
           (numericType == MFnNumericData::kFloat || numericType == MFnNumericData::kDouble);
}

bool AttrDef::isSinglePrecision() const {
    return kind == AttrKind::Numeric && numericType == MFnNumericData::kFloat;
}

const AttrDef* AttrDef::findByName(const std::string& name) const {
    if (longName == name || shortName == name) return this;
    for (const AttrPtr& child : children) {
        if (const AttrDef* found = child->findByName(name)) return found;
    }
    return nullptr;
}

namespace {

AttrPtr makeBase(const std::string& longName, const std::string& shortName, AttrKind kind) {
    auto attribute = std::make_shared<AttrDef>();
    attribute->longName = longName;
    attribute->shortName = shortName.empty() ? longName : shortName;
    attribute->kind = kind;
    return attribute;
}

void adoptChildren(AttrDef& parent, std::vector<AttrPtr> children) {
    parent.children = std::move(children);
    for (const AttrPtr& child : parent.children) child->parent = &parent;
}

} // namespace

AttrPtr makeNumeric(const std::string& longName, const std::string& shortName,
                    MFnNumericData::Type type, Value defaultValue) {
    AttrPtr attribute = makeBase(longName, shortName, AttrKind::Numeric);
    attribute->numericType = type;
    attribute->defaultValue = std::move(defaultValue);
    return attribute;
}

AttrPtr makeUnit(const std::string& longName, const std::string& shortName, UnitKind unit,
                 double defaultValue) {
    AttrPtr attribute = makeBase(longName, shortName, AttrKind::Unit);
    attribute->unit = unit;
    attribute->numericType = MFnNumericData::kDouble;
    attribute->defaultValue = defaultValue;
    return attribute;
}

AttrPtr makeEnum(const std::string& longName, const std::string& shortName,
                 std::vector<std::string> fields, long long defaultValue) {
    AttrPtr attribute = makeBase(longName, shortName, AttrKind::Enum);
    attribute->numericType = MFnNumericData::kShort;
    attribute->enumFields = std::move(fields);
    attribute->defaultValue = defaultValue;
    return attribute;
}

AttrPtr makeTyped(const std::string& longName, const std::string& shortName,
                  MFnData::Type type) {
    AttrPtr attribute = makeBase(longName, shortName, AttrKind::Typed);
    attribute->dataType = type;
    switch (type) {
    case MFnData::kString: attribute->defaultValue = std::string(); break;
    case MFnData::kStringArray: attribute->defaultValue = std::vector<std::string>(); break;
    case MFnData::kIntArray: attribute->defaultValue = std::vector<int>(); break;
    case MFnData::kDoubleArray: attribute->defaultValue = std::vector<double>(); break;
    default: break;
    }
    return attribute;
}

AttrPtr makeMessage(const std::string& longName, const std::string& shortName) {
    return makeBase(longName, shortName, AttrKind::Message);
}

AttrPtr makeMatrix(const std::string& longName, const std::string& shortName) {
    return makeBase(longName, shortName, AttrKind::Matrix);
}

AttrPtr makeCompound(const std::string& longName, const std::string& shortName,
                     std::vector<AttrPtr> children) {
    AttrPtr attribute = makeBase(longName, shortName, AttrKind::Compound);
    adoptChildren(*attribute, std::move(children));
    return attribute;
}

AttrPtr makeNumericCompound(const std::string& longName, const std::string& shortName,
                            MFnNumericData::Type parentType, std::vector<AttrPtr> children) {
    AttrPtr attribute = makeBase(longName, shortName, AttrKind::Numeric);
    attribute->numericType = parentType;
    adoptChildren(*attribute, std::move(children));
    return attribute;
}

AttrPtr asArray(AttrPtr attribute) {
    attribute->array = true;
    return attribute;
}

} // namespace k7r_standin
