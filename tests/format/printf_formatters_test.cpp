// printf-style directives: the conversion the C library makes of the
// specification, the fast path, Null readings and texts longer than a buffer.
#include <gtest/gtest.h>

#include <vector>

#include <brezzet/format.h>

#include "format/integer_text.h"

namespace brezzet::format {
namespace {

// One directive, the argument it formats and the text expected from it. The arg member takes plain
// literals in the list below because Value converts from them implicitly.
struct Case {
    const char* format;
    Value arg;
    String expected;
};

// googletest finds this overload by argument-dependent lookup when it names a parameter. Without
// it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.format << '"';
}

class PrintfDirective : public testing::TestWithParam<Case> {};

TEST_P(PrintfDirective, ProducesExactText) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatValues(c.format, c.arg), c.expected) << "format: " << c.format;
}

// A null int gives "" for a bare "%d", but its number once a width or another letter is involved;
// "%lld" widens it to the 64-bit null first. Wide values lose their upper bits: 4294967301 is 2^32
// + 5, so "%d" prints 5, and "%c" of 0x141 keeps the byte 0x41, 'A'. In "%+-#0 8.3x", precision 3
// makes 0ff, '#' adds 0x, and '-' pads the five characters to eight on the right.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintfDirective,
    testing::Values(Case{"%02d", 9, "09"}, Case{"%d", -42, "-42"}, Case{"%-4d|", 42, "42  |"},
                    Case{"%d", kIntNull, ""}, Case{"%5d", kIntNull, "-2147483648"},
                    Case{"%i", kIntNull, "-2147483648"}, Case{"%x", -1, "ffffffff"},
                    Case{"%lX", 255, "FF"}, Case{"%llx", -1, "ffffffffffffffff"},
                    Case{"%o", 8, "10"}, Case{"%c", 65, "A"}, Case{"%c", 0x141, "A"},
                    Case{"%c", 0, String(1, '\0')}, Case{"%#x", 255, "0xff"}, Case{"%+d", 5, "+5"},
                    Case{"% d", 5, " 5"}, Case{"%.3d", 7, "007"}, Case{"%d", Value(-2.7), "-2"},
                    Case{"%d", Value(true), "1"}, Case{"%d", Value(std::int64_t(4294967301)), "5"},
                    Case{"%ld", Value(std::int64_t(-1)), "-1"},
                    Case{"%lld", kIntNull, "-9223372036854775808"},
                    Case{"%lld", Value(std::int64_t(1) << 40), "1099511627776"},
                    Case{"%llo", Value(std::int64_t(-1)), "1777777777777777777777"},
                    Case{"%.2f", Value(3.14159), "3.14"}, Case{"%f", 2, "2.000000"},
                    Case{"%e", Value(12345.0), "1.234500e+04"}, Case{"%G", Value(1e-10), "1E-10"},
                    Case{"%.0e", kIntNull, "-1e+308"}, Case{"%", Value(3.99), "3"},
                    Case{"%", Value(1e12), ""}, Case{"%[s]d", 42, "42"},
                    Case{"%[s]d", kIntNull, ""}, Case{"%[s]i", kIntNull, "-2147483648"},
                    Case{"%1.2.3d", 42, "42"}, Case{"%+-#0 8.3x", 255, "0x0ff   "},
                    Case{"%2147483648d", 5, ""}, Case{"%.f", Value(2.5), "2"}));

TEST(PrintfDirective, TextsLongerThanTheBufferComeBackWhole) {
    EXPECT_EQ(FormatValues("%2000d", Value(7)), String(1999, ' ') + "7");
    EXPECT_EQ(FormatValues("%-1500lld|", Value(std::int64_t(7))), "7" + String(1499, ' ') + "|");
    // One digit, the point and 300 decimals make 302 characters.
    String big = FormatValues("%.300f", Value(1.0));
    EXPECT_EQ(big.size(), 302u);
    EXPECT_EQ(big.substr(0, 4), "1.00");
    // 1e300 has 301 digits before the point; the point and the six default decimals add 7.
    EXPECT_EQ(FormatValues("%f", Value(1e300)).size(), 301u + 7u);
}

TEST(IntegerTexts, DecimalAndRadix) {
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(-2147483647), "-2147483647");
    EXPECT_EQ(IntegerText(kIntNull), "");
    EXPECT_EQ(Int64Text(kInt64Null), "");
    EXPECT_EQ(Int64Text(INT64_MIN + 1), "-9223372036854775807");
    // With '0' as the fill, the width counts digits and the sign comes in front of them, so width
    // 3 gives four characters. With a blank fill the sign counts towards the width, as in "  -5".
    EXPECT_EQ(RadixText(5, 10, 3, '0', 1, false), "+005");
    EXPECT_EQ(RadixText(-5, 10, 3, '0', 0, false), "-005");
    EXPECT_EQ(RadixText(-5, 10, 4, ' ', 0, false), "  -5");
    EXPECT_EQ(RadixText(255, 16, 0, ' ', 0, true), "FF");
    EXPECT_EQ(RadixText(5, 1, 0, ' ', 0, false), "<invalid base>");
    // RadixText has no null rule: the value prints as a number. Its magnitude is 2^31, a 1 and 31
    // zeros in base 2, which does not fit a positive int.
    EXPECT_EQ(RadixText(kIntNull, 2, 0, ' ', 0, false), "-1" + String(31, '0'));
}

} // namespace
} // namespace brezzet::format
