// Small checks on scene-file JSON values that raise SceneFileError with the
// value's JSON path. Internal to the stand-in.
#pragma once

#include "SceneFileError.h"

#include <initializer_list>
#include <string>

namespace k7r_standin {

std::string member(const std::string& path, const std::string& key);
std::string element(const std::string& path, size_t index);

[[noreturn]] void fail(const std::string& path, const std::string& what);

void requireObject(const SceneJson& value, const std::string& path);
void requireArray(const SceneJson& value, const std::string& path);
// Rejects keys of `object` that are not in `allowed`.
void allowKeys(const SceneJson& object, const std::string& path,
               std::initializer_list<const char*> allowed);
std::string requireString(const SceneJson& value, const std::string& path);
bool requireBool(const SceneJson& value, const std::string& path);
long long requireInteger(const SceneJson& value, const std::string& path);
double requireNumber(const SceneJson& value, const std::string& path);
// Names of nodes and attributes: letters, digits, "_" and ":".
std::string requireName(const SceneJson& value, const std::string& path);

} // namespace k7r_standin
