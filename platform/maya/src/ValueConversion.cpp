#include "ValueConversion.h"

#include <cmath>

namespace k7r_standin {
namespace {

bool holdsNumber(const AttrDef& attribute) {
    if (!attribute.holdsValue()) return false;
    return attribute.kind == AttrKind::Numeric || attribute.kind == AttrKind::Unit ||
           attribute.kind == AttrKind::Enum;
}

bool isBoolean(const AttrDef& attribute) {
    return attribute.kind == AttrKind::Numeric &&
           attribute.numericType == MFnNumericData::kBoolean;
}

// The range an integral attribute can hold.
void integerRange(const AttrDef& attribute, long long& low, long long& high) {
    switch (attribute.numericType) {
    case MFnNumericData::kByte: low = 0; high = 255; return;
    case MFnNumericData::kChar: low = -128; high = 127; return;
    case MFnNumericData::kShort: low = -32768; high = 32767; return;
    default: low = -2147483648LL; high = 2147483647LL; return;
    }
}

} // namespace

long long truncateToInteger(double value, long long low, long long high) {
    if (std::isnan(value)) return 0;
    if (value <= double(low)) return low;
    if (value >= double(high)) return high;
    return static_cast<long long>(value);
}

bool readNumber(const AttrDef& attribute, const Value& value, double& out) {
    if (!holdsNumber(attribute)) return false;
    if (const bool* b = std::get_if<bool>(&value)) {
        out = *b ? 1.0 : 0.0;
    } else if (const long long* i = std::get_if<long long>(&value)) {
        out = double(*i);
    } else if (const double* d = std::get_if<double>(&value)) {
        out = *d;
    } else {
        out = 0.0;
    }
    return true;
}

bool readInteger(const AttrDef& attribute, const Value& value, long long& out) {
    if (!holdsNumber(attribute)) return false;
    if (const long long* i = std::get_if<long long>(&value)) {
        out = *i;
        return true;
    }
    double number = 0.0;
    readNumber(attribute, value, number);
    out = truncateToInteger(number, -2147483648LL, 2147483647LL);
    return true;
}

bool readText(const AttrDef& attribute, const Value& value, std::string& out) {
    if (attribute.kind != AttrKind::Typed || attribute.dataType != MFnData::kString) return false;
    const std::string* text = std::get_if<std::string>(&value);
    out = text != nullptr ? *text : std::string();
    return true;
}

bool numberToValue(const AttrDef& attribute, double number, Value& out) {
    if (!holdsNumber(attribute)) return false;
    if (isBoolean(attribute)) {
        out = number != 0.0;
    } else if (attribute.isIntegral()) {
        long long low = 0;
        long long high = 0;
        integerRange(attribute, low, high);
        out = truncateToInteger(number, low, high);
    } else if (attribute.isSinglePrecision()) {
        out = double(float(number));
    } else {
        out = number;
    }
    return true;
}

bool integerToValue(const AttrDef& attribute, long long number, Value& out) {
    if (!holdsNumber(attribute)) return false;
    if (attribute.isIntegral()) {
        long long low = 0;
        long long high = 0;
        integerRange(attribute, low, high);
        out = number < low ? low : (number > high ? high : number);
        return true;
    }
    return numberToValue(attribute, double(number), out);
}

bool textToValue(const AttrDef& attribute, const std::string& text, Value& out) {
    if (attribute.kind != AttrKind::Typed || attribute.dataType != MFnData::kString) return false;
    out = text;
    return true;
}

} // namespace k7r_standin
