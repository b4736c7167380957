// Value: the tagged argument of the format engine, with its Null rule and the
// readings through which handlers take its payload as another type.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <variant>

#include <brezzet/string.h>

namespace brezzet {

enum ValueType : int {
    kVoidType = 0,
    kIntType = 1,
    kDoubleType = 2,
    kStringType = 3,
    kDateType = 4,
    kTimeType = 5,
    kErrorType = 6,
    kAnyValueType = 7, // registry key only: serves every type
    kWStringType = 8,
    kValueArrayType = 9,
    kInt64Type = 10,
    kBoolType = 11,
    kValueMapType = 12,
    kComplexType = 20,
};

constexpr int kIntNull = INT32_MIN;
constexpr std::int64_t kInt64Null = INT64_MIN;
constexpr double kDoubleNull = -1e308;
constexpr int kNullYear = -32768;

struct Date {
    std::uint8_t day = 0;
    std::uint8_t month = 0;
    std::int16_t year = kNullYear;
    bool IsNull() const { return year == kNullYear; }
};

struct Time : Date {
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
};

inline Date MakeDate(int year, int month, int day) {
    Date d;
    d.year = std::int16_t(year);
    d.month = std::uint8_t(month);
    d.day = std::uint8_t(day);
    return d;
}

inline Time MakeTime(int year, int month, int day, int hour, int minute, int second) {
    Time t;
    static_cast<Date&>(t) = MakeDate(year, month, day);
    t.hour = std::uint8_t(hour);
    t.minute = std::uint8_t(minute);
    t.second = std::uint8_t(second);
    return t;
}

// The payload of an error Value.
struct ValueErrorCls {
    String text;
};

// The type's name as the conversion error spells it ("int", "String", ...).
const char* ValueTypeName(ValueType type);

// Raised by a reading that cannot convert; the text is
// "Invalid value conversion: <from> -> <to>".
class ValueTypeError : public std::runtime_error {
  public:
    ValueTypeError(ValueType from, ValueType to);
};

class Value {
  public:
    Value() = default;
    Value(int v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(String v) : data_(std::move(v)) {}
    Value(const char* v) : data_(String(v)) {}
    Value(Date v) : data_(v) {}
    Value(Time v) : data_(v) {}
    Value(WString v) : data_(std::move(v)) {}
    Value(std::int64_t v) : data_(v) {}
    Value(bool v) : data_(v) {}
    Value(ValueErrorCls v) : data_(std::move(v)) {}

    static Value Error(String text) { return Value(ValueErrorCls{std::move(text)}); }

    ValueType TypeNumber() const { return kTypeOfIndex[data_.index()]; }
    bool IsNullValue() const;

    // The numeric readings take a payload of the requested type directly,
    // inline; every other type goes through the conversion rules.
    int ReadInt() const {
        if (const int* p = IfInt()) return *p;
        return ConvertToInt();
    }
    std::int64_t ReadInt64() const {
        if (const std::int64_t* p = IfInt64()) return *p;
        return ConvertToInt64();
    }
    double ReadDouble() const {
        if (const double* p = IfDouble()) return *p;
        return ConvertToDouble();
    }
    Date ReadDate() const;
    Time ReadTime() const;
    String ReadString() const;

    // Direct payload access; only valid for a Value of that type.
    const int* IfInt() const { return std::get_if<int>(&data_); }
    const double* IfDouble() const { return std::get_if<double>(&data_); }
    const std::int64_t* IfInt64() const { return std::get_if<std::int64_t>(&data_); }
    const String* IfString() const { return std::get_if<String>(&data_); }
    const WString* IfWString() const { return std::get_if<WString>(&data_); }

  private:
    // Type numbers in the order of the variant's alternatives.
    static constexpr ValueType kTypeOfIndex[] = {kVoidType,  kIntType,  kDoubleType, kStringType,
                                                 kDateType,  kTimeType, kErrorType,  kWStringType,
                                                 kInt64Type, kBoolType};

    int ConvertToInt() const;
    std::int64_t ConvertToInt64() const;
    double ConvertToDouble() const;

    std::variant<std::monostate, int, double, String, Date, Time, ValueErrorCls, WString,
                 std::int64_t, bool>
        data_;
};

} // namespace brezzet
