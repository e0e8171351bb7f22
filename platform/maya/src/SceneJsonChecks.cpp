#include "SceneJsonChecks.h"

#include <cctype>
#include <limits>

namespace k7r_standin {

std::string member(const std::string& path, const std::string& key) { return path + "." + key; }

std::string element(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

void fail(const std::string& path, const std::string& what) { throw SceneFileError(path, what); }

void requireObject(const SceneJson& value, const std::string& path) {
    if (!value.is_object()) fail(path, "expected an object");
}

void requireArray(const SceneJson& value, const std::string& path) {
    if (!value.is_array()) fail(path, "expected an array");
}

void allowKeys(const SceneJson& object, const std::string& path,
               std::initializer_list<const char*> allowed) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known = known || it.key() == key;
        if (!known) fail(member(path, it.key()), "unknown key");
    }
}

std::string requireString(const SceneJson& value, const std::string& path) {
    if (!value.is_string()) fail(path, "expected a string");
    return value.get<std::string>();
}

bool requireBool(const SceneJson& value, const std::string& path) {
    if (!value.is_boolean()) fail(path, "expected true or false");
    return value.get<bool>();
}

long long requireInteger(const SceneJson& value, const std::string& path) {
    if (value.is_number_unsigned()) {
        if (value.get<unsigned long long>() > 9223372036854775807ULL) fail(path, "out of range");
        return static_cast<long long>(value.get<unsigned long long>());
    }
    if (!value.is_number_integer()) fail(path, "expected an integer");
    return value.get<long long>();
}

double requireNumber(const SceneJson& value, const std::string& path) {
    // JSON has no NaN or infinities; the texts "nan", "inf" and "-inf" stand
    // for them wherever a number is expected.
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<double>::infinity();
        if (text == "-inf") return -std::numeric_limits<double>::infinity();
    }
    if (!value.is_number()) fail(path, "expected a number");
    return value.get<double>();
}

std::string requireName(const SceneJson& value, const std::string& path) {
    std::string name = requireString(value, path);
    if (name.empty()) fail(path, "expected a name, got an empty text");
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ':') {
            fail(path, "\"" + name + "\" is not a name (letters, digits, _ and : only)");
        }
    }
    return name;
}

} // namespace k7r_standin
