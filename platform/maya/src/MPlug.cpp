#include <maya/MPlug.h>
#include <maya/MPlugArray.h>

#include "Faults.h"
#include "Handles.h"
#include "MatrixDataObject.h"
#include "ValueConversion.h"

#include <algorithm>
#include <functional>
#include <type_traits>

using namespace k7r_standin;

namespace {

MStatus report(MStatus* status, MS::StatusCode code) {
    if (status != nullptr) *status = code;
    return MStatus(code);
}

std::string stepText(const PlugStep& step, bool longNames, bool withIndex) {
    std::string text = longNames ? step.attribute->longName : step.attribute->shortName;
    if (withIndex && step.index >= 0) text += "[" + std::to_string(step.index) + "]";
    return text;
}

// The attribute part of a plug name: the leaf alone, or the whole path when
// an array lies above the leaf (the element index is part of the name).
std::string attributePath(const PlugKey& key, bool longNames, bool fullPath, bool indices) {
    bool arrayAbove = false;
    for (size_t i = 0; i + 1 < key.steps.size(); ++i) {
        if (key.steps[i].attribute->array) arrayAbove = true;
    }
    if (!fullPath && !arrayAbove) return stepText(key.steps.back(), longNames, indices);
    std::string text;
    for (const PlugStep& step : key.steps) {
        if (!text.empty()) text += ".";
        text += stepText(step, longNames, indices);
    }
    return text;
}

// A key that names one value: every array on the way has an element and the
// plug is not a whole array.
bool namesOneValue(const PlugKey& key) {
    if (key.empty() || !keyIsResolved(key)) return false;
    return !(key.steps.back().attribute->array && key.steps.back().index < 0);
}

} // namespace

MPlug::MPlug() = default;

MPlug::MPlug(const MObject& node, const MObject& attribute) {
    Node* owner = nodeOf(node);
    const AttrDef* leaf = attributeOf(attribute);
    if (owner == nullptr || leaf == nullptr) return;
    if (owner->findAttribute(leaf->longName) != leaf) return;
    *this = plugOf(*owner, keyForAttribute(leaf));
}

MPlug::MPlug(const MObject& node, std::vector<MObject> attributes, std::vector<int> indices)
    : node_(node), attributes_(std::move(attributes)), indices_(std::move(indices)) {}

MPlug::MPlug(const MPlug& other) = default;
MPlug& MPlug::operator=(const MPlug& other) = default;
MPlug::~MPlug() = default;

bool MPlug::isNull(MStatus* status) const {
    report(status, MS::kSuccess);
    return node_.isNull() || attributes_.empty();
}

MObject MPlug::node(MStatus* status) const {
    report(status, isNull() ? MS::kFailure : MS::kSuccess);
    return node_;
}

MObject MPlug::attribute(MStatus* status) const {
    report(status, isNull() ? MS::kFailure : MS::kSuccess);
    return attributes_.empty() ? MObject() : attributes_.back();
}

MString MPlug::name(MStatus* status) const {
    if (isNull()) {
        report(status, MS::kFailure);
        return MString();
    }
    report(status, MS::kSuccess);
    std::string text = currentScene().displayName(*nodeOf(node_)) + "." +
                       attributePath(keyOf(*this), false, false, true);
    return MString(text.c_str());
}

MString MPlug::partialName(bool includeNodeName, bool includeNonMandatoryIndices, bool,
                           bool, bool useFullAttributePath, bool useLongNames,
                           MStatus* status) const {
    if (isNull()) {
        report(status, MS::kFailure);
        return MString();
    }
    report(status, MS::kSuccess);
    PlugKey key = keyOf(*this);
    std::string text =
        useFullAttributePath || includeNonMandatoryIndices
            ? attributePath(key, useLongNames, useFullAttributePath, includeNonMandatoryIndices)
            : stepText(key.steps.back(), useLongNames, false);
    if (includeNodeName) text = currentScene().displayName(*nodeOf(node_)) + "." + text;
    return MString(text.c_str());
}

bool MPlug::isArray(MStatus* status) const {
    report(status, isNull() ? MS::kFailure : MS::kSuccess);
    return !isNull() && attributeOf(attributes_.back())->array && indices_.back() < 0;
}

bool MPlug::isElement(MStatus* status) const {
    report(status, isNull() ? MS::kFailure : MS::kSuccess);
    return !isNull() && indices_.back() >= 0;
}

bool MPlug::isCompound(MStatus* status) const {
    report(status, isNull() ? MS::kFailure : MS::kSuccess);
    return !isNull() && !isArray() && !attributeOf(attributes_.back())->children.empty();
}

bool MPlug::isChild(MStatus* status) const {
    report(status, isNull() ? MS::kFailure : MS::kSuccess);
    return attributes_.size() > 1;
}

bool MPlug::isDynamic(MStatus* status) const {
    report(status, isNull() ? MS::kFailure : MS::kSuccess);
    return !isNull() && nodeOf(node_)->isDynamic(attributeOf(attributes_.back()));
}

unsigned int MPlug::numElements(MStatus* status) const {
    if (!isArray()) {
        report(status, MS::kFailure);
        return 0;
    }
    report(status, MS::kSuccess);
    return static_cast<unsigned int>(nodeOf(node_)->existingElements(keyOf(*this)).size());
}

MPlug MPlug::elementByPhysicalIndex(unsigned int physicalIndex, MStatus* status) const {
    if (!isArray()) {
        report(status, MS::kFailure);
        return MPlug();
    }
    const std::vector<int>& indices = nodeOf(node_)->existingElements(keyOf(*this));
    if (physicalIndex >= indices.size()) {
        report(status, MS::kInvalidParameter);
        return MPlug();
    }
    return elementByLogicalIndex(static_cast<unsigned int>(indices[physicalIndex]), status);
}

MPlug MPlug::elementByLogicalIndex(unsigned int logicalIndex, MStatus* status) const {
    if (!isArray()) {
        report(status, MS::kFailure);
        return MPlug();
    }
    report(status, MS::kSuccess);
    MPlug element(*this);
    element.indices_.back() = static_cast<int>(logicalIndex);
    return element;
}

unsigned int MPlug::logicalIndex(MStatus* status) const {
    if (!isElement()) {
        report(status, MS::kFailure);
        return static_cast<unsigned int>(-1);
    }
    report(status, MS::kSuccess);
    return static_cast<unsigned int>(indices_.back());
}

MStatus MPlug::selectAncestorLogicalIndex(unsigned int index, const MObject& attribute) {
    if (isNull()) return MStatus(MS::kFailure);
    for (size_t i = attributes_.size(); i-- > 0;) {
        const bool wanted = attribute.isNull() ? i + 1 == attributes_.size()
                                               : attributes_[i] == attribute;
        if (!wanted) continue;
        if (!attributeOf(attributes_[i])->array) return MStatus(MS::kInvalidParameter);
        indices_[i] = static_cast<int>(index);
        return MStatus();
    }
    return MStatus(MS::kInvalidParameter);
}

MPlug MPlug::array(MStatus* status) const {
    if (!isElement()) {
        report(status, MS::kFailure);
        return MPlug();
    }
    report(status, MS::kSuccess);
    MPlug whole(*this);
    whole.indices_.back() = -1;
    return whole;
}

unsigned int MPlug::numChildren(MStatus* status) const {
    if (!isCompound()) {
        report(status, MS::kFailure);
        return 0;
    }
    report(status, MS::kSuccess);
    return static_cast<unsigned int>(attributeOf(attributes_.back())->children.size());
}

MPlug MPlug::child(unsigned int index, MStatus* status) const {
    if (!isCompound() || index >= numChildren()) {
        report(status, MS::kFailure);
        return MPlug();
    }
    report(status, MS::kSuccess);
    const AttrDef* parentAttribute = attributeOf(attributes_.back());
    MPlug result(*this);
    result.attributes_.push_back(
        handleOf(*nodeOf(node_), parentAttribute->children[index].get()));
    result.indices_.push_back(-1);
    return result;
}

MPlug MPlug::child(const MObject& attribute, MStatus* status) const {
    const AttrDef* wanted = attributeOf(attribute);
    const unsigned int count = numChildren();
    for (unsigned int i = 0; i < count; ++i) {
        if (attributeOf(attributes_.back())->children[i].get() == wanted) return child(i, status);
    }
    report(status, MS::kInvalidParameter);
    return MPlug();
}

MPlug MPlug::parent(MStatus* status) const {
    if (!isChild()) {
        report(status, MS::kFailure);
        return MPlug();
    }
    report(status, MS::kSuccess);
    MPlug result(*this);
    result.attributes_.pop_back();
    result.indices_.pop_back();
    return result;
}

bool MPlug::connectedTo(MPlugArray& plugs, bool asDst, bool asSrc, MStatus* status) const {
    plugs.clear();
    if (isNull()) {
        report(status, MS::kFailure);
        return false;
    }
    report(status, MS::kSuccess);
    const Node& owner = *nodeOf(node_);
    const PlugKey key = keyOf(*this);
    const Scene& scene = currentScene();
    if (asDst) {
        if (const Connection* c = scene.sourceOf(owner, key)) plugs.append(plugOf(*c->source, c->sourceKey));
    }
    if (asSrc) {
        for (const Connection* c : scene.destinationsOf(owner, key)) {
            plugs.append(plugOf(*c->destination, c->destinationKey));
        }
    }
    return plugs.length() > 0;
}

bool MPlug::isConnected(MStatus* status) const {
    MPlugArray others;
    return connectedTo(others, true, true, status);
}

namespace {

// The stored value of a plug that names one value, unless the read is
// switched to fail.
bool fetch(const MPlug& plug, const AttrDef*& attribute, const Value*& value) {
    if (plug.isNull()) return false;
    PlugKey key = keyOf(plug);
    if (!namesOneValue(key)) return false;
    if (callFailsFor("MPlug::getValue", [&plug] { return std::string(plug.name().asChar()); })) {
        return false;
    }
    attribute = key.leaf();
    value = &nodeOf(plug.node())->value(key);
    return true;
}

template <typename Number>
MStatus getNumber(const MPlug& plug, Number& out, long long low, long long high) {
    const AttrDef* attribute = nullptr;
    const Value* value = nullptr;
    if (!fetch(plug, attribute, value)) return MStatus(MS::kFailure);
    if constexpr (std::is_floating_point<Number>::value) {
        double number = 0.0;
        if (!readNumber(*attribute, *value, number)) return MStatus(MS::kFailure);
        out = static_cast<Number>(number);
    } else {
        long long number = 0;
        if (!readInteger(*attribute, *value, number)) return MStatus(MS::kFailure);
        out = static_cast<Number>(number < low ? low : (number > high ? high : number));
    }
    return MStatus();
}

MStatus store(const MPlug& plug, const std::function<bool(const AttrDef&, Value&)>& convert) {
    if (plug.isNull()) return MStatus(MS::kFailure);
    PlugKey key = keyOf(plug);
    if (!namesOneValue(key)) return MStatus(MS::kFailure);
    if (callFailsFor("MPlug::setValue", [&plug] { return std::string(plug.name().asChar()); })) {
        return MStatus(MS::kFailure);
    }
    Value value;
    if (!convert(*key.leaf(), value)) return MStatus(MS::kFailure);
    nodeOf(plug.node())->setValue(key, std::move(value));
    return MStatus();
}

} // namespace

MStatus MPlug::getValue(bool& value, MDGContext&) const {
    double number = 0.0;
    MStatus status = getNumber(*this, number, 0, 0);
    if (status) value = number != 0.0;
    return status;
}

MStatus MPlug::getValue(int& value, MDGContext&) const {
    return getNumber(*this, value, -2147483648LL, 2147483647LL);
}

MStatus MPlug::getValue(short& value, MDGContext&) const {
    return getNumber(*this, value, -32768, 32767);
}

MStatus MPlug::getValue(float& value, MDGContext&) const { return getNumber(*this, value, 0, 0); }

MStatus MPlug::getValue(double& value, MDGContext&) const {
    return getNumber(*this, value, 0, 0);
}

MStatus MPlug::getValue(MString& value, MDGContext&) const {
    const AttrDef* attribute = nullptr;
    const Value* stored = nullptr;
    std::string text;
    if (!fetch(*this, attribute, stored) || !readText(*attribute, *stored, text)) {
        return MStatus(MS::kFailure);
    }
    value = MString(text.c_str(), static_cast<int>(text.size()));
    return MStatus();
}

MStatus MPlug::getValue(MObject& value, MDGContext&) const {
    const AttrDef* attribute = nullptr;
    const Value* stored = nullptr;
    if (!fetch(*this, attribute, stored)) return MStatus(MS::kFailure);
    const bool holdsMatrix = attribute->kind == AttrKind::Matrix ||
                             (attribute->kind == AttrKind::Typed &&
                              attribute->dataType == MFnData::kMatrix);
    if (!holdsMatrix) return MStatus(MS::kFailure);
    auto* data = std::get_if<std::shared_ptr<SceneObject>>(stored);
    // An element that was never set holds the identity.
    value = MObject(data != nullptr && *data ? *data : std::make_shared<MatrixDataObject>());
    return MStatus();
}

MStatus MPlug::setValue(bool value) { return setValue(value ? 1 : 0); }

MStatus MPlug::setValue(int value) {
    return store(*this, [value](const AttrDef& a, Value& v) { return integerToValue(a, value, v); });
}

MStatus MPlug::setValue(short value) { return setValue(static_cast<int>(value)); }

MStatus MPlug::setValue(float value) { return setValue(static_cast<double>(value)); }

MStatus MPlug::setValue(double value) {
    return store(*this, [value](const AttrDef& a, Value& v) { return numberToValue(a, value, v); });
}

MStatus MPlug::setValue(const MString& value) {
    std::string text(value.asChar(), value.length());
    return store(*this, [&text](const AttrDef& a, Value& v) { return textToValue(a, text, v); });
}

MStatus MPlug::setValue(const char* value) { return setValue(MString(value)); }

MStatus MPlug::setValue(MObject& value) {
    auto data = std::dynamic_pointer_cast<MatrixDataObject>(value.standInObject());
    return store(*this, [&data](const AttrDef& a, Value& v) {
        const bool holdsMatrix = a.kind == AttrKind::Matrix ||
                                 (a.kind == AttrKind::Typed && a.dataType == MFnData::kMatrix);
        if (!holdsMatrix || !data) return false;
        v = std::static_pointer_cast<SceneObject>(data);
        return true;
    });
}

namespace {

template <typename T>
T readAs(const MPlug& plug, MDGContext& context, MStatus* status, T value) {
    MStatus result = plug.getValue(value, context);
    if (status != nullptr) *status = result;
    return value;
}

} // namespace

bool MPlug::asBool(MDGContext& context, MStatus* status) const {
    return readAs(*this, context, status, false);
}

int MPlug::asInt(MDGContext& context, MStatus* status) const {
    return readAs(*this, context, status, 0);
}

short MPlug::asShort(MDGContext& context, MStatus* status) const {
    return readAs(*this, context, status, short(0));
}

float MPlug::asFloat(MDGContext& context, MStatus* status) const {
    return readAs(*this, context, status, 0.0f);
}

double MPlug::asDouble(MDGContext& context, MStatus* status) const {
    return readAs(*this, context, status, 0.0);
}

MString MPlug::asString(MDGContext& context, MStatus* status) const {
    return readAs(*this, context, status, MString());
}

MObject MPlug::asMObject(MDGContext& context, MStatus* status) const {
    return readAs(*this, context, status, MObject());
}

bool MPlug::operator==(const MPlug& other) const {
    return node_ == other.node_ && attributes_ == other.attributes_ && indices_ == other.indices_;
}
