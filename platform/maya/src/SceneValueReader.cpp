#include "SceneValueReader.h"

#include "SceneJsonChecks.h"
#include "SceneJsonTeardown.h"
#include "ValueConversion.h"

namespace k7r_standin {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

bool isRadians(const SceneJson& value) {
    return value.is_object() && value.size() == 1 && value.contains("rad");
}

void applyCompound(Node& node, const PlugKey& key, const SceneJson& value,
                   const std::string& path) {
    const AttrDef& attribute = *key.leaf();
    auto childKey = [&key](const AttrDef* child) {
        PlugKey longer = key;
        longer.steps.push_back({child, -1});
        return longer;
    };
    if (isRadians(value) && value["rad"].is_array()) {
        // {"rad": [x, y, z]} on a compound of angles.
        const SceneJson& list = value["rad"];
        const std::string listPath = member(path, "rad");
        if (list.size() != attribute.children.size()) {
            fail(listPath, "expected " + std::to_string(attribute.children.size()) + " values");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            SceneJson one = SceneJson::object();
            const DismantleAtExit release(one);
            one["rad"] = list[i];
            applyJsonValue(node, childKey(attribute.children[i].get()), one, element(listPath, i));
        }
        return;
    }
    if (value.is_array()) {
        if (value.size() != attribute.children.size()) {
            fail(path, "expected " + std::to_string(attribute.children.size()) + " values");
        }
        for (size_t i = 0; i < value.size(); ++i) {
            applyJsonValue(node, childKey(attribute.children[i].get()), value[i], element(path, i));
        }
        return;
    }
    if (value.is_object()) {
        node.addElements(key);
        for (auto it = value.begin(); it != value.end(); ++it) {
            const AttrDef* child = nullptr;
            for (const AttrPtr& candidate : attribute.children) {
                if (candidate->longName == it.key() || candidate->shortName == it.key()) {
                    child = candidate.get();
                }
            }
            if (child == nullptr) fail(member(path, it.key()), "no such child attribute");
            applyJsonValue(node, childKey(child), it.value(), member(path, it.key()));
        }
        return;
    }
    fail(path, "expected an array or an object of child values");
}

long long readEnum(const AttrDef& attribute, const SceneJson& value, const std::string& path) {
    if (value.is_string()) {
        const std::string field = value.get<std::string>();
        for (size_t i = 0; i < attribute.enumFields.size(); ++i) {
            if (attribute.enumFields[i] == field) return static_cast<long long>(i);
        }
        fail(path, "\"" + field + "\" is not a field of " + attribute.longName);
    }
    const long long index = requireInteger(value, path);
    if (index < 0 || index >= static_cast<long long>(attribute.enumFields.size())) {
        fail(path, "expected a field name or 0 to " + std::to_string(attribute.enumFields.size() - 1));
    }
    return index;
}

Value readTyped(const AttrDef& attribute, const SceneJson& value, const std::string& path) {
    switch (attribute.dataType) {
    case MFnData::kString: return requireString(value, path);
    case MFnData::kMatrix:
        return std::static_pointer_cast<SceneObject>(readMatrixData(value, path));
    case MFnData::kStringArray: {
        requireArray(value, path);
        std::vector<std::string> list;
        for (size_t i = 0; i < value.size(); ++i) list.push_back(requireString(value[i], element(path, i)));
        return list;
    }
    case MFnData::kIntArray: {
        requireArray(value, path);
        std::vector<int> list;
        for (size_t i = 0; i < value.size(); ++i) {
            list.push_back(static_cast<int>(requireInteger(value[i], element(path, i))));
        }
        return list;
    }
    case MFnData::kDoubleArray: {
        requireArray(value, path);
        std::vector<double> list;
        for (size_t i = 0; i < value.size(); ++i) list.push_back(requireNumber(value[i], element(path, i)));
        return list;
    }
    default: fail(path, "this attribute takes no value in scene files");
    }
}

Value readLeaf(const AttrDef& attribute, const SceneJson& value, const std::string& path) {
    Value stored;
    switch (attribute.kind) {
    case AttrKind::Message: fail(path, "a message attribute takes no value; connect it");
    case AttrKind::Compound: fail(path, "expected child values");
    case AttrKind::Matrix: return std::static_pointer_cast<SceneObject>(readMatrixData(value, path));
    case AttrKind::Typed: return readTyped(attribute, value, path);
    case AttrKind::Enum: integerToValue(attribute, readEnum(attribute, value, path), stored); break;
    case AttrKind::Unit:
        numberToValue(attribute,
                      attribute.unit == UnitKind::Angle ? readAngle(value, path)
                                                        : requireNumber(value, path),
                      stored);
        break;
    case AttrKind::Numeric:
        if (attribute.numericType == MFnNumericData::kBoolean) {
            stored = requireBool(value, path);
        } else if (attribute.isIntegral()) {
            integerToValue(attribute, requireInteger(value, path), stored);
        } else {
            numberToValue(attribute, requireNumber(value, path), stored);
        }
        break;
    }
    return stored;
}

} // namespace

double readAngle(const SceneJson& value, const std::string& path) {
    if (isRadians(value)) return requireNumber(value["rad"], member(path, "rad"));
    if (value.is_object()) fail(path, "expected degrees or {\"rad\": radians}");
    return requireNumber(value, path) * kDegree;
}

std::shared_ptr<MatrixDataObject> readMatrixData(const SceneJson& value, const std::string& path) {
    requireObject(value, path);
    allowKeys(value, path, {"translate", "rotate", "rotateOrder", "scale"});
    auto data = std::make_shared<MatrixDataObject>();
    auto readTriple = [&](const char* key, double out[3], bool angles) {
        if (!value.contains(key)) return;
        const std::string at = member(path, key);
        const SceneJson& list = angles && isRadians(value[key]) ? value[key]["rad"] : value[key];
        const std::string listPath = angles && isRadians(value[key]) ? member(at, "rad") : at;
        requireArray(list, listPath);
        if (list.size() != 3) fail(listPath, "expected 3 values");
        for (size_t i = 0; i < 3; ++i) {
            double number = requireNumber(list[i], element(listPath, i));
            out[i] = angles && !isRadians(value[key]) ? number * kDegree : number;
        }
    };
    readTriple("translate", data->translate, false);
    readTriple("rotate", data->rotate, true);
    readTriple("scale", data->scale, false);
    if (value.contains("rotateOrder")) {
        static const char* const kOrders[] = {"xyz", "yzx", "zxy", "xzy", "yxz", "zyx"};
        const std::string at = member(path, "rotateOrder");
        std::string order = requireString(value["rotateOrder"], at);
        data->rotateOrder = -1;
        for (int i = 0; i < 6; ++i) {
            if (order == kOrders[i]) data->rotateOrder = i;
        }
        if (data->rotateOrder < 0) fail(at, "expected xyz, yzx, zxy, xzy, yxz or zyx");
    }
    return data;
}

void applyJsonValue(Node& node, const PlugKey& key, const SceneJson& value,
                    const std::string& path) {
    const AttrDef& attribute = *key.leaf();
    const bool wholeArray = attribute.array && key.steps.back().index < 0;
    if (!keyIsResolved(key)) fail(path, "an element index is missing on the way to this plug");
    if (value.is_null()) {
        if (key.steps.back().index < 0) fail(path, "null only makes an array element exist");
        node.addElements(key);
        return;
    }
    if (wholeArray) fail(path, "set the elements of an array attribute one by one: name[i]");
    if (!attribute.children.empty()) {
        applyCompound(node, key, value, path);
        return;
    }
    node.setValue(key, readLeaf(attribute, value, path));
}

} // namespace k7r_standin
