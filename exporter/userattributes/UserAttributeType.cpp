/*
 * Maps a host attribute to one of four read kinds plus the document's type word, and reads a
 * plug's value as text by that kind. Numeric attributes are matched by unit type in the
 * numericRows table, and typed attributes only when they hold strings. readUserAttributeValue
 * reads the plug as the C++ type its kind names, so it expects the type findUserAttributeType
 * filled in: bytes come back as int and doubles as float.
 */
#include "exporter/userattributes/UserAttributeType.h"

#include <maya/MDGContext.h>
#include <maya/MFn.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <new>
#include <sstream>

namespace k7r {

namespace {

struct NumericRow {
    MFnNumericData::Type unitType;
    UserAttributeType type;
};

// The numeric unit types that are written; short, char and the two- and
// three-component kinds are not.
const NumericRow numericRows[] = {
    {MFnNumericData::kBoolean, {UserAttributeType::Value::Bool, "boolean"}},
    {MFnNumericData::kByte, {UserAttributeType::Value::Int, "integer"}},
    {MFnNumericData::kInt, {UserAttributeType::Value::Int, "integer"}},
    {MFnNumericData::kFloat, {UserAttributeType::Value::Float, "float"}},
    {MFnNumericData::kDouble, {UserAttributeType::Value::Float, "float"}},
};

bool findNumericType(const MObject& attribute, UserAttributeType& type)
{
    const MFnNumericAttribute numeric(attribute);
    const MFnNumericData::Type unitType = numeric.unitType();
    // The first matching row wins; an unlisted unit type returns false and leaves `type` as it
    // was.
    for (const NumericRow& row : numericRows) {
        if (row.unitType == unitType) {
            type = row.type;
            return true;
        }
    }
    return false;
}

template <typename T>
bool readFormatted(const MPlug& plug, std::string& text)
{
    T value{};
    if (plug.getValue(value, MDGContext::fsNormal) != MS::kSuccess)
        return false;
    std::ostringstream stream;
    // Default formatting keeps six significant digits, so a float of 1234567 becomes
    // "1.23457e+06".
    stream << value;
    // Only a failed allocation stops a number from being formatted.
    if (stream.fail())
        throw std::bad_alloc();
    text = stream.str();
    return true;
}

} // namespace

bool findUserAttributeType(const MObject& attribute, const MString& shortName,
                           UserAttributeType& type)
{
    // Numeric attributes are decided by the table alone; only non-numeric ones reach the string
    // check.
    if (attribute.hasFn(MFn::kNumericAttribute))
        return findNumericType(attribute, type);
    if (!attribute.hasFn(MFn::kTypedAttribute))
        return false;
    const MFnTypedAttribute typed(attribute);
    if (typed.attrType() != MFnData::kString)
        return false;
    // The script the engine runs when it creates the node.
    type = {UserAttributeType::Value::String,
            shortName == "onCreate" ? "scriptCallback" : "string"};
    return true;
}

bool readUserAttributeValue(const MPlug& plug, const UserAttributeType& type,
                            std::string& text)
{
    switch (type.value) {
    case UserAttributeType::Value::Bool: {
        bool value = false;
        if (plug.getValue(value, MDGContext::fsNormal) != MS::kSuccess)
            return false;
        // Written as the words the document expects, not as 1 or 0.
        text = value ? "true" : "false";
        return true;
    }
    case UserAttributeType::Value::Int:
        return readFormatted<int>(plug, text);
    case UserAttributeType::Value::Float:
        return readFormatted<float>(plug, text);
    case UserAttributeType::Value::String: {
        MString value;
        if (plug.getValue(value, MDGContext::fsNormal) != MS::kSuccess)
            return false;
        text = value.asChar();
        return true;
    }
    }
    // Reached only for a value outside the four listed kinds.
    return false;
}

} // namespace k7r
