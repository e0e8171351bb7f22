// The kinds of user attribute the UserAttributes section carries, and how
// each one's value is read and named.
#pragma once

#include <string>

class MObject;
class MPlug;
class MString;

namespace k7r {

struct UserAttributeType {
    // How the plug's value is read.
    enum class Value { Bool, Int, Float, String };
    Value value;
    // The document's name for the type: "boolean", "integer", "float",
    // "string" or "scriptCallback".
    const char* word;
};

// Recognises a supported attribute: booleans, bytes and ints, floats and
// doubles (both written in single precision), and strings ("scriptCallback"
// for the one named exactly "onCreate"). False for every other kind.
bool findUserAttributeType(const MObject& attribute, const MString& shortName,
                           UserAttributeType& type);

// Reads the plug's value as `type` says and formats it in the stream's
// default notation. False when the host refuses the read.
bool readUserAttributeValue(const MPlug& plug, const UserAttributeType& type,
                            std::string& text);

} // namespace k7r
