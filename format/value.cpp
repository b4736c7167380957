/*
 * Converts a stored value to the type a caller asks for. The conversions carry Null over as the
 * target's own Null and try the stored types that can become the target. A type that fits none of
 * them ends in a ValueTypeError naming both types.
 */
#include <cmath>

#include <brezzet/value.h>

#include "text/utf.h"

namespace brezzet {

const char* ValueTypeName(ValueType type) {
    switch (type) {
    case kVoidType: return "void";
    case kIntType: return "int";
    case kDoubleType: return "double";
    case kStringType: return "String";
    case kDateType: return "Date";
    case kTimeType: return "Time";
    case kErrorType: return "error";
    case kWStringType: return "WString";
    case kValueArrayType: return "ValueArray";
    case kInt64Type: return "int64";
    case kBoolType: return "bool";
    case kValueMapType: return "ValueMap";
    case kComplexType: return "Complex";
    default: return "unknown";
    }
}

ValueTypeError::ValueTypeError(ValueType from, ValueType to)
    : std::runtime_error(String("Invalid value conversion: ") + ValueTypeName(from) + " -> " +
                         ValueTypeName(to)) {}

// Types without a case count as Null, so converting one of them yields Null, not a ValueTypeError.
// A NaN double fails the comparison and is not Null.
bool Value::IsNullValue() const {
    switch (TypeNumber()) {
    case kIntType: return *IfInt() == kIntNull;
    case kDoubleType: return *IfDouble() < -1e307;
    case kStringType: return IfString()->empty();
    case kDateType: return std::get<Date>(data_).IsNull();
    case kTimeType: return std::get<Time>(data_).IsNull();
    case kWStringType: return IfWString()->empty();
    case kInt64Type: return *IfInt64() == kInt64Null;
    case kBoolType: return false;
    default: return true; // void and error
    }
}

// A non-null int has no branch here and would reach the throw, so a stored int must be read before
// this call.
int Value::ConvertToInt() const {
    if (IsNullValue()) return kIntNull;
    if (auto p = std::get_if<bool>(&data_)) return *p ? 1 : 0;
    // Keeps the low 32 bits, so 4294967297 reads as 1.
    if (auto p = IfInt64()) return int(std::uint32_t(std::uint64_t(*p)));
    if (auto p = IfDouble()) {
        double t = std::trunc(*p);
        // Cutting the fraction first lets 2147483647.9 pass as 2147483647; NaN fails both
        // comparisons and gives kIntNull.
        return t >= -2147483648.0 && t <= 2147483647.0 ? int(t) : kIntNull;
    }
    throw ValueTypeError(TypeNumber(), kIntType);
}

std::int64_t Value::ConvertToInt64() const {
    if (IsNullValue()) return kInt64Null;
    if (auto p = std::get_if<bool>(&data_)) return *p ? 1 : 0;
    if (auto p = IfInt()) return *p;
    if (auto p = IfDouble()) {
        // Outside the int64 range (and NaN) reads as the int64 Null.
        double t = std::trunc(*p);
        // The upper bound is strict because a double holds 2^63 exactly, one more than the largest
        // int64.
        return t >= -9223372036854775808.0 && t < 9223372036854775808.0 ? std::int64_t(t)
                                                                        : kInt64Null;
    }
    throw ValueTypeError(TypeNumber(), kInt64Type);
}

double Value::ConvertToDouble() const {
    if (IsNullValue()) return kDoubleNull;
    if (auto p = std::get_if<bool>(&data_)) return *p ? 1.0 : 0.0;
    if (auto p = IfInt()) return *p;
    if (auto p = IfInt64()) return double(*p);
    throw ValueTypeError(TypeNumber(), kDoubleType);
}

Date Value::ReadDate() const {
    // An exact match returns before the Null test, so a null Date keeps its fields.
    if (auto p = std::get_if<Date>(&data_)) return *p;
    if (IsNullValue()) return Date{};
    if (auto p = std::get_if<Time>(&data_)) return static_cast<const Date&>(*p);
    throw ValueTypeError(TypeNumber(), kDateType);
}

Time Value::ReadTime() const {
    if (auto p = std::get_if<Time>(&data_)) return *p;
    if (IsNullValue()) return Time{};
    if (auto p = std::get_if<Date>(&data_)) {
        Time t;
        static_cast<Date&>(t) = *p;
        return t;
    }
    throw ValueTypeError(TypeNumber(), kTimeType);
}

String Value::ReadString() const {
    if (auto p = IfString()) return *p;
    // A Null of another type reads as empty text, while a non-null number throws.
    if (IsNullValue()) return String();
    if (auto p = IfWString()) return text::WideToUtf8(*p);
    throw ValueTypeError(TypeNumber(), kStringType);
}

} // namespace brezzet
