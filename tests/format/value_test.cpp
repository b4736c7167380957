/*
 * Checks how a Value reports its type and nullness and how it reads as another type. Numeric types
 * convert among each other, a Date and a Time convert both ways, and wide text reads as UTF-8. A
 * null number passes as the null of the requested type, even for dates and strings. Other
 * mismatches throw ValueTypeError, whose message names both types.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <brezzet/value.h>

namespace brezzet::format {
namespace {

// Null is a reserved value within a type: -1e308 is null for doubles while -1e307 is an ordinary
// number. Zero, false and NaN are not null, but empty strings and default dates are.
TEST(Value, TypeNumbersAndNullRules) {
    struct Row {
        Value v;
        int type;
        bool null;
    } rows[] = {
        {Value(), kVoidType, true},
        {Value::Error("x"), kErrorType, true},
        {Value(String()), kStringType, true},
        {Value("abc"), kStringType, false},
        {Value(kIntNull), kIntType, true},
        {Value(0), kIntType, false},
        {Value(false), kBoolType, false},
        {Value(-1e308), kDoubleType, true},
        {Value(-1e307), kDoubleType, false},
        {Value(std::nan("")), kDoubleType, false},
        {Value(kInt64Null), kInt64Type, true},
        {Value(std::int64_t(0)), kInt64Type, false},
        {Value(WString()), kWStringType, true},
        {Value(Date{}), kDateType, true},
        {Value(MakeDate(2014, 9, 23)), kDateType, false},
        {Value(Time{}), kTimeType, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.v.TypeNumber(), r.type);
        EXPECT_EQ(r.v.IsNullValue(), r.null) << "type " << r.type;
    }
}

TEST(Value, NumericReadings) {
    // 4294967301 is 2^32 + 5, and an int64 read as int keeps its low 32 bits. A double outside the
    // int range gives null instead, as 1e12 does below.
    EXPECT_EQ(Value(std::int64_t(4294967301)).ReadInt(), 5);
    EXPECT_EQ(Value(-2.7).ReadInt(), -2);
    EXPECT_EQ(Value(1e12).ReadInt(), kIntNull);
    EXPECT_EQ(Value(std::nan("")).ReadInt(), kIntNull);
    EXPECT_EQ(Value(true).ReadInt(), 1);
    EXPECT_EQ(Value(-1e308).ReadInt(), kIntNull);
    EXPECT_EQ(Value().ReadInt(), kIntNull);
    EXPECT_EQ(Value(String()).ReadInt(), kIntNull);
    EXPECT_EQ(Value(-7).ReadInt64(), -7);
    EXPECT_EQ(Value(-2.9).ReadInt64(), -2);
    EXPECT_EQ(Value(1e30).ReadInt64(), kInt64Null);
    EXPECT_EQ(Value(kIntNull).ReadInt64(), kInt64Null);
    EXPECT_EQ(Value(kIntNull).ReadDouble(), kDoubleNull);
    // 2^53 is exact in a double, so the comparison needs no tolerance.
    EXPECT_EQ(Value(std::int64_t(1) << 53).ReadDouble(), 9007199254740992.0);
    EXPECT_EQ(Value(false).ReadDouble(), 0.0);
}

TEST(Value, DateTimeAndStringReadings) {
    Time t;
    // Assigns the Date base part of the Time and leaves the clock fields to be set separately.
    static_cast<Date&>(t) = MakeDate(2014, 9, 23);
    t.hour = 7;
    Date d = Value(t).ReadDate();
    EXPECT_EQ(d.year, 2014);
    EXPECT_EQ(d.day, 23);
    Time midnight = Value(MakeDate(2014, 9, 23)).ReadTime();
    EXPECT_EQ(midnight.month, 9);
    EXPECT_EQ(midnight.hour, 0);
    // Null takes the place of a type error here: the non-null Value(5) throws for the same two
    // readings in the next test.
    EXPECT_TRUE(Value(kIntNull).ReadDate().IsNull());
    EXPECT_EQ(Value(kIntNull).ReadString(), "");
    EXPECT_EQ(Value(WString(u"\u00e9")).ReadString(), "\xC3\xA9");
}

TEST(Value, FailedReadingsRaiseValueTypeError) {
    // A plain try block gives access to the message, which EXPECT_THROW would not check. FAIL is
    // reached when nothing was thrown.
    try {
        Value("abc").ReadInt();
        FAIL();
    } catch (const ValueTypeError& e) {
        EXPECT_STREQ(e.what(), "Invalid value conversion: String -> int");
    }
    EXPECT_THROW(Value(5).ReadString(), ValueTypeError);
    EXPECT_THROW(Value(5).ReadDate(), ValueTypeError);
    EXPECT_THROW(Value(MakeDate(2000, 1, 1)).ReadInt(), ValueTypeError);
    try {
        Value(WString(u"x")).ReadDouble();
        FAIL();
    } catch (const ValueTypeError& e) {
        EXPECT_STREQ(e.what(), "Invalid value conversion: WString -> double");
    }
}

} // namespace
} // namespace brezzet::format
