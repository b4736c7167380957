/*
 * Checks the text that numbers take under the "n" and "v" ids and their "e", "f" and "l" endings.
 * The fixture's tests send tables of directives through the engine with ExpectFormats. The tests
 * after them either ask FormatValues for single extreme texts or call the number functions
 * directly, which shows intermediate results such as digits and exponent. Tests whose directives
 * use "l" need a selected language, while LocalizedNumberText is given its language as an
 * argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "format/number_text.h"
#include "format/text_formatters.h"
#include "format_cases.h"
#include "lang/lookup.h"

namespace brezzet::format {
namespace {

using Case = FormatCase;

class NumberFormatterTest : public ::testing::Test {
  protected:
    // FormatValues has no language argument, so the language is set before each test and no result
    // depends on which test ran earlier.
    void SetUp() override { SelectLanguage(kEnUs); }
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(NumberFormatterTest, DecimalPlaces) {
    ExpectFormats({Case{"%n", 1234.5678, "1234.5678"}, Case{"%2n", 1234.5678, "1234.57"},
                   Case{"%2!n", 1234.5, "1234.50"},
                   Case{"%!2n", 1234.5, "1234.500000"}, // parts only in their order
                   Case{"%+2n", 5, "+5"}, Case{"%0n", 2.5, "3"}, Case{"%1n", 0.25, "0.3"},
                   Case{"%1n", -0.25, "-0.3"}, Case{"%-3n", 12345.678, "12000"}, Case{"%n", 0, "0"},
                   Case{"%!n", 0, "0.000000"}, Case{"%n", 0.00001, "0.00001"},
                   Case{"%n", 1e20, "1e20"}, Case{"%2nf", 1e20, "100000000000000000000"},
                   Case{"%n", true, "1"}, Case{"%n", -42, "-42"},
                   Case{"%n", std::int64_t(-5), "-5"}});
}

// For "v" the count is of significant digits, six by default, and it also affects the notation.
// With six digits 123456789 stays fixed and 1e12 turns exponential; with three, 1234567 already
// does. On the small side 1.5e-11 stays fixed and 1e-12 does not.
TEST_F(NumberFormatterTest, SignificantDigits) {
    ExpectFormats({Case{"%v", 1234.5678, "1234.57"}, Case{"%3v", 1234.5678, "1230"},
                   Case{"%3v", 1234567, "1.23e6"}, Case{"%v", 123456789, "123457000"},
                   Case{"%2vf", 0.00012, "0.00012"}, Case{"%5!vf", 1.5, "1.5000"},
                   Case{"%v", 1e12, "1e12"}, Case{"%v", 1e-12, "1e-12"},
                   Case{"%v", 1.5e-11, "0.000000000015"}});
}

// With "e" the count means significant digits even for "n": "%2ne" gives 1.2e4 for 12345, and a
// count of zero or less still leaves one digit. The number after "^" is the least number of
// exponent digits, and a "+" there signs the exponent.
TEST_F(NumberFormatterTest, Exponential) {
    ExpectFormats({Case{"%ne", 0, "0e0"}, Case{"%+ne", 0, "+0e0"}, Case{"%2ne", 12345, "1.2e4"},
                   Case{"%3^+3ve", 12345, "1.23e+004"}, Case{"%2^2ne", 0.00012, "1.2e-04"},
                   Case{"%^+ne", 5, "5e+0"}, Case{"%3!ve", 2, "2.00e0"},
                   Case{"%2,ne", 1.25, "1,3e0"}, Case{"%0ne", 12345, "1e4"},
                   Case{"%-4ve", 12345, "1e4"}, Case{"%^5ne", -0.5, "-5e-00001"}});
}

// A carry can add a digit in front: 9.996 at two places becomes 10.00, and "!" decides whether the
// zeros show. It also explains 0.0096 giving 0.01 while 0.006 gives 0: only the former carries
// into the second place.
TEST_F(NumberFormatterTest, Rounding) {
    ExpectFormats({Case{"%0n", 999999.7, "1000000"}, Case{"%2n", 9.996, "10"},
                   Case{"%2!n", 9.996, "10.00"}, Case{"%2n", 0.0151, "0.02"},
                   Case{"%2n", 0.0096, "0.01"}, Case{"%3v", 999.7, "1000"},
                   Case{"%3ve", 9.9999, "1e1"}, Case{"%1n", 0.96, "1"},
                   // A first digit beyond the requested places is not
                   // rounded up into the last place; the sign stays.
                   Case{"%2n", 0.006, "0"}, Case{"%2n", -0.004, "-0"}, Case{"%2!n", 0.006, "0.00"},
                   Case{"%-10n", 12345.0, "0"},
                   // Beyond fifteen digits only zeros follow.
                   Case{"%20!nf", 0.1, "0.10000000000000000000"},
                   Case{"%nf", 123456789012345678.0, "123456789012346000"},
                   // Digits come from double arithmetic on the scaled
                   // mantissa: a binary value just below the half stays
                   // below it, and the notation is chosen before rounding.
                   Case{"%2n", 9.995, "9.99"}, Case{"%0n", 999999.5, "999999"},
                   Case{"%1n", 0.95, "0.9"}, Case{"%v", 999999999999.0, "1000000000000"}});
}

// "@" drops the grouping and "," changes only the decimal sign, so "%2,nl" shows commas in both
// roles. Exponents are grouped too: 300 padded to four digits becomes 0,300.
TEST_F(NumberFormatterTest, Localized) {
    ExpectFormats({Case{"%2nl", 1234567.891, "1,234,567.89"},
                   Case{"%2@nl", 1234567.891, "1234567.89"},
                   Case{"%2@,nl", 1234567.891, "1234567,89"},
                   Case{"%2,nl", 1234567.891, "1,234,567,89"}, Case{"%2nl", -1234.5, "-1,234.5"},
                   Case{"%4^4vle", 1.5e300, "1.5e0,300"}, Case{"%+nl", 123, "+123"},
                   Case{"%vlf", 1e20, "100,000,000,000,000,000,000"}, Case{"%nl", kInf, "inf"}});
}

// Nulls and errors print as the empty text, or as the bracket text when "~" is given. "+" puts a
// sign on inf but not on nan.
TEST_F(NumberFormatterTest, NullAndNonFinite) {
    ExpectFormats({Case{"%n", kIntNull, ""}, Case{"%n", Value(), ""},
                   Case{"%n", Value::Error("bad"), ""}, Case{"%n", kDoubleNull, ""},
                   Case{"%[x]~n", kIntNull, "x"}, Case{"%[x]~n", Value(), "x"},
                   Case{"%[x]~n", 3, "3"}, Case{"%n", kInf, "inf"}, Case{"%+ne", kInf, "+inf"},
                   Case{"%nf", kNaN, "nan"}, Case{"%+n", kNaN, "nan"},
                   // -inf lies below -1e307 and so is the double Null.
                   Case{"%n", -kInf, ""}, Case{"%[-]~n", -kInf, "-"},
                   // Extremes of the double range keep their digits.
                   Case{"%v", std::numeric_limits<double>::max(), "1.79769e308"},
                   Case{"%v", 5e-324, "4.94066e-324"}, Case{"%3v", 2.5e305, "2.5e305"}});
}

TEST_F(NumberFormatterTest, IdsAndTypesOfTheRegistry) {
    ExpectFormats({// Unknown longer ids back off to the number ids.
                   Case{"%nx", 5, "5x"}, Case{"%nlx", 1234, "1,234x"}, Case{"%vex", 5, "5e0x"},
                   Case{"%nfe", 1e20, "100000000000000000000e"},
                   // Texts have no number handler: the empty id prints them.
                   Case{"%n", "abc", "abcn"}, Case{"%a", "x", "xa"}});
}

TEST(NumberTextTest, HugeDigitCountsAndWidthsMakeLongTexts) {
    SelectLanguage(kEnUs);
    String s = FormatValues("%99999999!n", Value(1.5));
    // "1." takes two bytes and each requested place one more. The search below starts at index 3,
    // just past "1.5", so any byte there that is not a zero is found.
    ASSERT_EQ(s.size(), 2u + 99999999u);
    EXPECT_EQ(s.substr(0, 4), "1.50");
    EXPECT_EQ(s.find_first_not_of('0', 3), String::npos);

    s = FormatValues("%^9999999ne", Value(5));
    ASSERT_EQ(s.size(), 2u + 9999999u);
    EXPECT_EQ(s.substr(0, 3), "5e0");

    s = FormatValues("%9999999!nl", Value(1234.0));
    EXPECT_EQ(s.substr(0, 7), "1,234.0");
    EXPECT_EQ(s.size(), 6u + 9999999u);
}

TEST(NumberTextTest, DigitCountsBeyondTheIntRangeAreClamped) {
    SelectLanguage(kEnUs);
    // Held at INT_MIN: every digit lies beyond the requested places.
    EXPECT_EQ(FormatValues("%-99999999999n", Value(12345.0)), "0");
    // Exponential text keeps at least one digit, so even this count leaves the leading 1 of 12345.
    EXPECT_EQ(FormatValues("%-99999999999ve", Value(12345.0)), "1e4");
    // Held at INT_MAX without KeepZeros: only the generated digits show.
    EXPECT_EQ(FormatValues("%99999999999n", Value(0.5)), "0.5");
    EXPECT_EQ(FormatValues("%99999999999v", Value(0.5)), "0.5");
}

TEST(NumberTextTest, SignificantDigitsGivesDigitsAndExponent) {
    struct {
        double x;
        int digits;
        NumberStyle style;
        const char* expected;
        // The power of ten of the first digit: "123457" with 3 stands for 1.23457e3. Rounding can
        // raise it, as 999.96 at one place gives "1" with 3. Zero and Null have no such power and
        // give kIntNull.
        int exponent;
    } cases[] = {
        {1234.5678, 2, {}, "123457", 3},
        {0.00012, 3, NumberStyle::Significant, "12", -4},
        {999.96, 1, {}, "1", 3},
        {0.5, 3, NumberStyle::Significant | NumberStyle::KeepZeros, "500", -1},
        {0.0096, 2, NumberStyle::KeepZeros, "10", -2},
        {0, 5, {}, "0", kIntNull},
        {kDoubleNull, 5, {}, "", kIntNull},
    };
    for (const auto& c : cases) {
        SignificantResult r = SignificantDigits(c.x, c.digits, c.style);
        EXPECT_EQ(r.digits, c.expected) << c.x;
        EXPECT_EQ(r.exponent, c.exponent) << c.x;
    }
}

// Groups of three are made in the integer part and in the exponent, each counted from its right
// end, but not after the decimal point. Signs and letters pass through unchanged.
TEST(NumberTextTest, GroupDigits) {
    struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"1", "1"},
        {"123", "123"},
        {"1234", "1'234"},
        {"-1234567.12345", "-1'234'567,12345"},
        {"+12e+1234", "+12e+1'234"},
        {"1.5e-0300", "1,5e-0'300"},
        {"nan", "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupDigits(c.text, "'", ","), c.expected) << c.text;
}

// Negative powers are expected to equal the reciprocal of the positive power. Exact equality is
// asked for up to 50, but 100 may differ by a few units in the last place.
TEST(NumberTextTest, PowerOfTen) {
    EXPECT_EQ(PowerOfTen(0), 1.0);
    EXPECT_EQ(PowerOfTen(23), 1e23);
    EXPECT_EQ(PowerOfTen(50), 1e50);
    EXPECT_EQ(PowerOfTen(-3), 1.0 / 1000);
    EXPECT_EQ(PowerOfTen(-50), 1.0 / 1e50);
    EXPECT_DOUBLE_EQ(PowerOfTen(100), 1e100);
    EXPECT_EQ(PowerOfTen(400), std::numeric_limits<double>::infinity());
}

TEST(NumberTextTest, LanguageWithoutLocaleDataKeepsTheDecimalPoint) {
    // Four five-bit fields of 24 form a language code without locale data. Grouping is then left
    // out, but DecimalComma still applies.
    const LanguageCode xxXx = (24 << 15) | (24 << 10) | (24 << 5) | 24;
    EXPECT_EQ(LocalizedNumberText(xxXx, 1234567.891, 2, {}, 0), "1234567.89");
    EXPECT_EQ(LocalizedNumberText(xxXx, 1234567.891, 2, NumberStyle::DecimalComma, 0),
              "1234567,89");
}

// Calls each function directly, so the Null must be handled there and not just by the engine's
// handlers.
TEST(NumberTextTest, NullDoubleGivesEmptyTextEverywhere) {
    EXPECT_EQ(NumberText(kDoubleNull, 6, {}, 0), "");
    EXPECT_EQ(FixedNotation(kDoubleNull, 6, {}), "");
    EXPECT_EQ(ExponentNotation(kDoubleNull, 6, {}, 0), "");
    EXPECT_EQ(LocalizedNumberText(kEnUs, kDoubleNull, 6, {}, 0), "");
}

} // namespace
} // namespace brezzet::format
