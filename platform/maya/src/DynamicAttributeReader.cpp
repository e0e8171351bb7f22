#include "DynamicAttributeReader.h"

#include "SceneJsonChecks.h"

namespace k7r_standin {
namespace {

using N = MFnNumericData;

struct NumericName {
    const char* name;
    N::Type type;
    int components;  // 1, or 2/3 for compounds of the component type
    N::Type component;
};

const NumericName kNumeric[] = {
    {"bool", N::kBoolean, 1, N::kBoolean}, {"byte", N::kByte, 1, N::kByte},
    {"char", N::kChar, 1, N::kChar},       {"short", N::kShort, 1, N::kShort},
    {"int", N::kInt, 1, N::kInt},          {"float", N::kFloat, 1, N::kFloat},
    {"double", N::kDouble, 1, N::kDouble}, {"short2", N::k2Short, 2, N::kShort},
    {"short3", N::k3Short, 3, N::kShort},  {"int2", N::k2Int, 2, N::kInt},
    {"int3", N::k3Int, 3, N::kInt},        {"float2", N::k2Float, 2, N::kFloat},
    {"float3", N::k3Float, 3, N::kFloat},  {"double2", N::k2Double, 2, N::kDouble},
    {"double3", N::k3Double, 3, N::kDouble},
};

struct TypedName {
    const char* name;
    MFnData::Type type;
};

const TypedName kTyped[] = {{"string", MFnData::kString},
                            {"stringArray", MFnData::kStringArray},
                            {"intArray", MFnData::kIntArray},
                            {"doubleArray", MFnData::kDoubleArray},
                            {"matrix", MFnData::kMatrix}};

Value zeroOf(N::Type type) {
    if (type == N::kBoolean) return false;
    if (type == N::kFloat || type == N::kDouble) return 0.0;
    return 0LL;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

AttrPtr numericAttribute(const NumericName& numeric, const std::string& longName,
                         const std::string& shortName) {
    if (numeric.components == 1) return makeNumeric(longName, shortName, numeric.type, zeroOf(numeric.type));
    const char* suffixes = endsWith(longName, "olor") ? "RGB" : "XYZ";
    std::vector<AttrPtr> children;
    for (int i = 0; i < numeric.components; ++i) {
        children.push_back(makeNumeric(longName + suffixes[i], shortName + suffixes[i],
                                       numeric.component, zeroOf(numeric.component)));
    }
    return makeNumericCompound(longName, shortName, numeric.type, std::move(children));
}

std::vector<std::string> readFields(const SceneJson& declaration, const std::string& path) {
    if (!declaration.contains("fields")) fail(path, "an enum needs \"fields\"");
    const std::string at = member(path, "fields");
    requireArray(declaration["fields"], at);
    if (declaration["fields"].empty()) fail(at, "an enum needs at least one field");
    std::vector<std::string> fields;
    for (size_t i = 0; i < declaration["fields"].size(); ++i) {
        fields.push_back(requireString(declaration["fields"][i], element(at, i)));
    }
    return fields;
}

std::vector<AttrPtr> readChildren(const SceneJson& declaration, const std::string& path) {
    if (!declaration.contains("children")) fail(path, "a compound needs \"children\"");
    const std::string at = member(path, "children");
    requireArray(declaration["children"], at);
    if (declaration["children"].empty()) fail(at, "a compound needs at least one child");
    std::vector<AttrPtr> children;
    for (size_t i = 0; i < declaration["children"].size(); ++i) {
        children.push_back(readDynamicAttribute(declaration["children"][i], element(at, i), true));
    }
    return children;
}

} // namespace

AttrPtr readDynamicAttribute(const SceneJson& declaration, const std::string& path, bool isChild) {
    requireObject(declaration, path);
    allowKeys(declaration, path, {"long", "short", "type", "value", "array", "fields", "children"});
    if (!declaration.contains("long")) fail(path, "missing \"long\"");
    if (!declaration.contains("type")) fail(path, "missing \"type\"");
    const std::string longName = requireName(declaration["long"], member(path, "long"));
    const std::string shortName = declaration.contains("short")
                                      ? requireName(declaration["short"], member(path, "short"))
                                      : longName;
    const std::string type = requireString(declaration["type"], member(path, "type"));
    if (isChild && (declaration.contains("array") || declaration.contains("value"))) {
        fail(path, "a compound's child takes no \"array\" or \"value\"");
    }
    AttrPtr attribute;
    for (const NumericName& numeric : kNumeric) {
        if (type == numeric.name) attribute = numericAttribute(numeric, longName, shortName);
    }
    for (const TypedName& typed : kTyped) {
        if (type == typed.name) attribute = makeTyped(longName, shortName, typed.type);
    }
    if (type == "enum") attribute = makeEnum(longName, shortName, readFields(declaration, path), 0);
    if (type == "message") attribute = makeMessage(longName, shortName);
    if (type == "compound") attribute = makeCompound(longName, shortName, readChildren(declaration, path));
    if (!attribute) fail(member(path, "type"), "unknown attribute type \"" + type + "\"");
    if (type != "enum" && declaration.contains("fields")) fail(member(path, "fields"), "only enums have fields");
    if (type != "compound" && declaration.contains("children")) {
        fail(member(path, "children"), "only compounds have children");
    }
    if (declaration.contains("array") && requireBool(declaration["array"], member(path, "array"))) {
        asArray(attribute);
    }
    return attribute;
}

} // namespace k7r_standin
