// Turns scene-file values into attribute values (SCENE_FORMAT.md, "Plug
// paths and values"). Internal to the stand-in.
#pragma once

#include "MatrixDataObject.h"
#include "Node.h"
#include "SceneFileError.h"

#include <memory>
#include <string>

namespace k7r_standin {

// Stores `value` at the plug `key` of `node` (compounds child by child).
void applyJsonValue(Node& node, const PlugKey& key, const SceneJson& value,
                    const std::string& path);

// An angle: degrees as a number, or {"rad": x}. Returns radians.
double readAngle(const SceneJson& value, const std::string& path);

std::shared_ptr<MatrixDataObject> readMatrixData(const SceneJson& value, const std::string& path);

} // namespace k7r_standin
