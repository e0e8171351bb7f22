#include "exporter/materials/CustomMaterialAttributes.h"

#include "exporter/common/IntegerConversion.h"
#include "files/TextHelpers.h"

#include <maya/MDGContext.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

#include <cstring>

namespace k7r {

namespace {

// The value of one dynamic attribute: a text, or a number read as a float.
struct AttributeValue {
    bool isText = false;
    MString text;
    float number = 0.0f;
};

bool isNumberType(MFnNumericData::Type type)
{
    return type == MFnNumericData::kInt || type == MFnNumericData::kFloat ||
           type == MFnNumericData::kDouble;
}

// False for an attribute that holds neither a text nor a single number.
bool readValue(const MFnDependencyNode& shader, const MObject& attribute, AttributeValue& value)
{
    const MPlug plug = shader.findPlug(attribute);
    if (attribute.hasFn(MFn::kTypedAttribute)) {
        if (MFnTypedAttribute(attribute).attrType() != MFnData::kString)
            return false;
        value.isText = true;
        plug.getValue(value.text, MDGContext::fsNormal);
        return true;
    }
    if (attribute.hasFn(MFn::kNumericAttribute) &&
        isNumberType(MFnNumericAttribute(attribute).unitType())) {
        plug.getValue(value.number, MDGContext::fsNormal);
        return true;
    }
    return false;
}

// One recognised attribute name and what its value does. `rest` is the part
// of the name after a prefix (empty for whole names).
struct CustomAttributeRule {
    const char* name;
    bool isPrefix;
    void (*apply)(CustomMaterialAttributes& custom, const std::string& rest,
                  const AttributeValue& value);
};

// Names are compared in table order; the first match applies. Numbers reach
// the material only through the two reflection map settings.
const CustomAttributeRule customAttributeRules[] = {
    {"customShader", false,
     [](CustomMaterialAttributes& custom, const std::string&, const AttributeValue& value) {
         if (!value.isText)
             return;
         custom.hasCustomShader = true;
         custom.customShader = value.text.asChar();
     }},
    {"customShaderVariation", false,
     [](CustomMaterialAttributes& custom, const std::string&, const AttributeValue& value) {
         if (value.isText)
             custom.customShaderVariation = value.text.asChar();
     }},
    {"customParameter_", true,
     [](CustomMaterialAttributes& custom, const std::string& rest, const AttributeValue& value) {
         if (value.isText)
             custom.parameters.emplace_back(rest, value.text.asChar());
     }},
    {"customTexture_", true,
     [](CustomMaterialAttributes& custom, const std::string& rest, const AttributeValue& value) {
         if (value.isText)
             custom.textures.emplace_back(rest, value.text.asChar());
     }},
    {"reflectionMapBumpScale", false,
     [](CustomMaterialAttributes& custom, const std::string&, const AttributeValue& value) {
         if (value.isText)
             parseFloat(value.text.asChar(), custom.reflectionMapBumpScale);
         else
             custom.reflectionMapBumpScale = value.number;
     }},
    {"reflectionMapResolution", false,
     [](CustomMaterialAttributes& custom, const std::string&, const AttributeValue& value) {
         // Out-of-range values saturate; a NaN keeps the resolution.
         if (value.isText)
             custom.reflectionMapResolution = textToInt(value.text.asChar());
         else
             truncateToInt(value.number, custom.reflectionMapResolution);
     }},
};

// True when `name` matches the rule; `rest` receives what follows a prefix.
bool matches(const CustomAttributeRule& rule, const MString& name, std::string& rest)
{
    if (!rule.isPrefix)
        return name == rule.name;
    const int prefixLength = static_cast<int>(std::strlen(rule.name));
    if (name.substring(0, prefixLength - 1) != rule.name)
        return false;
    rest = name.substring(prefixLength, static_cast<int>(name.length())).asChar();
    return true;
}

void applyAttribute(CustomMaterialAttributes& custom, const MString& name,
                    const AttributeValue& value)
{
    for (const CustomAttributeRule& rule : customAttributeRules) {
        std::string rest;
        if (matches(rule, name, rest)) {
            rule.apply(custom, rest, value);
            return;
        }
    }
}

} // namespace

CustomMaterialAttributes readCustomMaterialAttributes(const MFnDependencyNode& shader)
{
    CustomMaterialAttributes custom;
    for (unsigned i = 0; i < shader.attributeCount(); ++i) {
        const MObject attribute = shader.attribute(i);
        if (shader.attributeClass(attribute) != MFnDependencyNode::kLocalDynamicAttr)
            continue;
        AttributeValue value;
        if (!readValue(shader, attribute, value))
            continue;
        const MString name = shader.findPlug(attribute).partialName();
        applyAttribute(custom, name, value);
    }
    return custom;
}

} // namespace k7r
