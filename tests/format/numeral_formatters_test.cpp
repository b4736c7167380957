/*
 * Checks integers written as letters ("a", "A") and as Roman numerals ("r", "R"), where the case
 * of the id sets the case of the text. Tables of directives run through the engine for chosen
 * values, Nulls and conversions from other types. RomanNumeral and AlphabeticNumeral are also
 * called directly, to test very long results and rules that hold over whole ranges.
 */
#include <gtest/gtest.h>

#include <climits>

#include "format/numeral_formatters.h"
#include "format/text_formatters.h"
#include "format_cases.h"

namespace brezzet::format {
namespace {

using Case = FormatCase;

// The letters are base 26 digits of n - 1, with a as 0. For 677, 676 is 1, 0, 0 in base 26 and
// gives "baa"; 27 gives "ba", not the "aa" of spreadsheet columns. Zero has no numeral and gives
// the empty text.
TEST(NumeralFormatterTest, Alphabetic) {
    ExpectFormats(
        {Case{"%a", 1, "a"}, Case{"%a", 26, "z"}, Case{"%a", 27, "ba"}, Case{"%a", 52, "bz"},
         Case{"%a", 53, "ca"}, Case{"%a", 676, "zz"}, Case{"%a", 677, "baa"},
         Case{"%a", 702, "baz"}, Case{"%a", 703, "bba"}, Case{"%A", 28, "BB"}, Case{"%a", -3, "-c"},
         Case{"%a", 0, ""}, Case{"%a", kIntNull, ""}, Case{"%a", Value(), ""},
         Case{"%a", Value::Error("e"), ""}, Case{"%a", INT_MAX, "gytisyw"},
         Case{"%A", -INT_MAX, "-GYTISYW"}, Case{"%a", 2.9, "b"}, Case{"%[-]~a", kIntNull, "-"}});
}

// Values are first read as int: 12.9 loses its fraction, and 4294967301, which is 2^32 + 5, keeps
// its low 32 bits and gives V. From 4000 on, M simply repeats.
TEST(NumeralFormatterTest, Roman) {
    ExpectFormats({Case{"%R", 1, "I"},
                   Case{"%R", 3, "III"},
                   Case{"%R", 4, "IV"},
                   Case{"%R", 5, "V"},
                   Case{"%R", 8, "VIII"},
                   Case{"%R", 9, "IX"},
                   Case{"%R", 14, "XIV"},
                   Case{"%R", 40, "XL"},
                   Case{"%R", 49, "XLIX"},
                   Case{"%R", 90, "XC"},
                   Case{"%R", 99, "XCIX"},
                   Case{"%R", 400, "CD"},
                   Case{"%R", 444, "CDXLIV"},
                   Case{"%R", 900, "CM"},
                   Case{"%R", 999, "CMXCIX"},
                   Case{"%R", 1994, "MCMXCIV"},
                   Case{"%R", 2014, "MMXIV"},
                   Case{"%R", 3999, "MMMCMXCIX"},
                   Case{"%R", 4000, "MMMM"},
                   Case{"%R", 4900, "MMMMCM"},
                   Case{"%r", 2014, "mmxiv"},
                   Case{"%r", 1994, "mcmxciv"},
                   Case{"%R", -7, "-VII"},
                   Case{"%R", 0, ""},
                   Case{"%R", kIntNull, ""},
                   Case{"%R", Value(), ""},
                   Case{"%R", 12.9, "XII"},
                   Case{"%R", true, "I"},
                   Case{"%R", std::int64_t(4294967301), "V"},
                   Case{"%[none]~R", Value(), "none"}});
}

TEST(RomanNumeralTest, YearOfADateStamp) {
    EXPECT_EQ(FormatValues("%R.%d.%d", Value(2014), Value(9), Value(23)), "MMXIV.9.23");
}

TEST(RomanNumeralTest, LargestIntsHaveOneMPerThousand) {
    String s = RomanNumeral(INT_MAX, true); // 2147483647
    // 2147483 thousands give as many M, and the remaining 647 gives the seven letters DCXLVII.
    ASSERT_EQ(s.size(), 2147483u + 7u);
    EXPECT_EQ(s.find_first_not_of('M'), 2147483u);
    EXPECT_EQ(s.substr(2147483), "DCXLVII");

    // -INT_MAX is the lowest int with a numeral, since INT_MIN is the int Null.
    s = RomanNumeral(-INT_MAX, false);
    EXPECT_EQ(s.substr(0, 2), "-m");
    EXPECT_EQ(s.substr(s.size() - 7), "dcxlvii");
}

TEST(RomanNumeralTest, NoMoreThanThreeEqualLettersBelowTheThousands) {
    for (int n = 1; n < 1000; ++n) {
        String s = RomanNumeral(n, true);
        for (const char* run : {"IIII", "XXXX", "CCCC", "VV", "LL", "DD"})
            EXPECT_EQ(s.find(run), String::npos) << n << " " << s;
    }
}

// Starts at 27, the first numeral of two letters; a leading "a" would be a leading zero. Four
// letters begin at 17577, so the range covers lengths two to four.
TEST(AlphabeticNumeralTest, NoMultiLetterNumeralBeginsWithA) {
    for (int n = 27; n < 20000; ++n)
        EXPECT_NE(AlphabeticNumeral(n, false)[0], 'a') << n;
}

} // namespace
} // namespace brezzet::format
