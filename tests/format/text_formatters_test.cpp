/*
 * Checks how strings, choices, values of mixed types and dates turn into text, together with the
 * weekday calculation behind dates. Most cases pass a directive, an argument and the expected text
 * to ExpectFormats; the weekday, seconds and charset tests call their functions directly. Results
 * depend on two process-wide settings, the selected language and the default charset. The fixture
 * selects the language before each of its tests, while the plain tests that need it select it
 * themselves.
 */
#include <gtest/gtest.h>

#include "format/text_formatters.h"
#include "format_cases.h"
#include "lang/lookup.h"
#include "text/charset.h"

namespace brezzet::format {
namespace {

using Case = FormatCase;

// Tests built on this fixture expect US English texts, such as dates in the order month, day,
// year.
class TextFormatterTest : public ::testing::Test {
  protected:
    void SetUp() override { SelectLanguage(kEnUs); }
};

// One character that takes two bytes in UTF-8, so it tells counting characters from counting
// bytes.
const WString kEAcute = u"\u00e9";

// Precision cuts before width pads: "%5.2s" makes "ab" of "abc", then adds three blanks. Both
// count characters, so a two-byte letter in width 3 still gets two blanks. A point without digits
// sets no limit, and '0' still pads with blanks. Blanks inside the bracketed options are skipped.
// For a date, "%s" yields the default date text followed by a literal s.
TEST_F(TextFormatterTest, Texts) {
    ExpectFormats(
        {Case{"%s", "abc", "abc"}, Case{"%5s", "abc", "  abc"}, Case{"%-5s|", "abc", "abc  |"},
         Case{"%.2s", "abc", "ab"}, Case{"%5.2s|", "abc", "   ab|"}, Case{"%2s", "abc", "abc"},
         Case{"%.s", "abc", "abc"}, Case{"%s", Value(), ""}, Case{"%3s|", Value(), "   |"},
         Case{"%3s|", Value::Error("e"), "   |"}, Case{"%s", kEAcute, "\xc3\xa9"},
         Case{"%3s|", kEAcute, "  \xc3\xa9|"}, Case{"%.1s|", "\xc3\xa9z", "\xc3\xa9|"},
         Case{"%05s", "ab", "   ab"}, Case{"%[ - 4 . 1 ]s|", "abc", "a   |"},
         Case{"%+5s", "abc", "abc"}, Case{"%-.1s|", "abc", "a|"}, Case{"%[N/A]~s", "", "N/A"},
         // Digits beyond the int range are held at INT_MAX.
         Case{"%.99999999999s", "abc", "abc"}, Case{"%s", MakeDate(2014, 9, 23), "09/23/2014s"}});
}

// The number before '%' is a modulus applied to the argument first: with 10, 22 gives the key 2
// and "nd", and 11 gives 1 and "st". The first branch without a key is the default and takes the
// rest of the text, semicolons included, hence "other;more". With no match and no default the
// result is empty. The last case needs its own rule in the code, because INT_MIN % -1 overflows in
// C++.
TEST_F(TextFormatterTest, Choices) {
    ExpectFormats(
        {Case{"%[1:one;other]s", 1, "one"}, Case{"%[1:one;other]s", 2, "other"},
         Case{"%[1:one;other]s", 0, "other"}, Case{"%[0:none;1:one;2,3,4:few;many]s", 3, "few"},
         Case{"%[0:none;1:one;2,3,4:few;many]s", 2, "few"},
         Case{"%[0:none;1:one;2,3,4:few;many]s", 4, "few"},
         Case{"%[0:none;1:one;2,3,4:few;many]s", 7, "many"},
         Case{"%[0:none;1:one;2,3,4:few;many]s", 0, "none"}, Case{"%[1:one]s", 2, ""},
         Case{"%[10%1:st;2:nd;3:rd;th]s", 1, "st"}, Case{"%[10%1:st;2:nd;3:rd;th]s", 22, "nd"},
         Case{"%[10%1:st;2:nd;3:rd;th]s", 4, "th"}, Case{"%[10%1:st;2:nd;3:rd;th]s", 11, "st"},
         Case{"%[10%1:st;th]s", -11, "th"}, // the remainder keeps n's sign
         Case{"%[1%5:x;y]s", 7, "y"},       // modulus 1 gives the key 0
         Case{"%[1%0:x;y]s", 7, "x"}, Case{"%[1:one;other;more]s", 5, "other;more"},
         Case{"%s", 5, ""}, Case{"%[1:one;other]s", kIntNull, "other"},
         Case{"%[1:one]s", kIntNull, ""}, Case{"%[N]~s", kIntNull, "N"},
         Case{"%[1:one]s", true, "one"}, Case{"%[2:two]s", 2.7, "two"}, Case{"%[123]s", 1, ""},
         Case{"%[12abc]s", 1, "abc"}, Case{"%[1,2]s", 2, ""}, Case{"%[1:]s", 1, ""},
         // 4294967297 wraps to 1 as a 32-bit number.
         Case{"%[4294967297:wrapped;no]s", 1, "wrapped"},
         // A modulus that wraps to -1 gives the key 0.
         Case{"%[4294967295%0:zero;no]s", kIntNull, "zero"}});
}

// Doubles come out with up to ten significant digits, as 1.0 / 3 shows. The bracketed text
// replaces null or empty values and leaves others alone, so 7 stays "7".
TEST_F(TextFormatterTest, ValueTexts) {
    ExpectFormats(
        {Case{"%vt", 42, "42"}, Case{"%vt", 0.5, "0.5"}, Case{"%vt", 1.0 / 3, "0.3333333333"},
         Case{"%vt", 1e15, "1e15"}, Case{"%vt", true, "1"}, Case{"%vt", false, "0"},
         Case{"%vt", std::int64_t(-5), "-5"}, Case{"%[N/A]vt", kIntNull, "N/A"},
         Case{"%[N/A]vt", 7, "7"}, Case{"%[none]", "", "none"}, Case{"%[none]", "abc", "abc"},
         Case{"%vt", kEAcute, "\xc3\xa9"}, Case{"%vt", Value(), ""},
         Case{"%[e]vt", Value::Error("x"), "e"}, Case{"%vt", MakeDate(2014, 9, 23), "09/23/2014"},
         Case{"%vt", MakeTime(2014, 9, 23, 7, 5, 9), "09/23/2014 07:05:09"},
         Case{"%[?]~vt", kIntNull, "?"}});
}

// The year is padded with blanks to four characters, which turns -44 into " -44". In the last case
// '<' aligns left: the ten characters of the date get two blanks to reach 12.
TEST_F(TextFormatterTest, DefaultTexts) {
    ExpectFormats({Case{"%", MakeDate(2014, 9, 23), "09/23/2014"},
                   Case{"%", MakeTime(2014, 9, 23, 7, 5, 9), "09/23/2014 07:05:09"},
                   Case{"%", Date(), ""}, Case{"%", Time(), ""}, Case{"%[x]~", Date(), "x"},
                   Case{"%", Value(), ""}, Case{"%", MakeDate(-44, 3, 15), "03/15/ -44"},
                   Case{"%12<`|", MakeDate(2014, 9, 23), "09/23/2014  |"}});
}

// Weekdays run from 0 for Sunday to 6 for Saturday, and years are astronomical, with a leap year
// 0. From 1 January of year 0 (6) to 1 March are 31 + 29 = 60 days, and (6 + 60) % 7 = 3. The
// years 2000, 0 and -400 agree because 400 Gregorian years are a whole number of weeks.
TEST(DayOfWeekTest, ProlepticGregorianForEveryYear) {
    struct {
        int year, month, day, weekday;
    } cases[] = {
        {2000, 1, 1, 6}, {1, 1, 1, 1},    {2014, 9, 23, 2},  {1970, 1, 1, 4},    {2000, 2, 29, 2},
        {2000, 3, 1, 3}, {1900, 3, 1, 4}, {1582, 10, 15, 5}, {0, 1, 1, 6},       {0, 3, 1, 3},
        {-1, 12, 31, 5}, {-400, 1, 1, 6}, {-44, 3, 15, 4},   {32767, 12, 31, 0}, {-32767, 1, 1, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayOfWeek(c.year, c.month, c.day), c.weekday)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(DayOfWeekTest, ConsecutiveDaysAdvanceByOne) {
    const int daysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The starting weekday comes from the function under test, so this test proves the steps
    // between days; the fixed dates above pin the absolute weekday.
    int expected = DayOfWeek(-801, 1, 1);
    for (int year = -801; year <= 801; ++year) {
        // Comparing remainders with zero also works for negative years, where C++ gives remainders
        // that are zero or negative.
        bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        for (int month = 1; month <= 12; ++month) {
            int days = daysIn[month - 1] + (month == 2 && leap ? 1 : 0);
            for (int day = 1; day <= days; ++day) {
                // ASSERT ends the test at the first wrong day; otherwise one slip could be
                // reported for hundreds of thousands of days.
                ASSERT_EQ(DayOfWeek(year, month, day), expected)
                    << year << "-" << month << "-" << day;
                expected = (expected + 1) % 7;
            }
        }
    }
}

TEST(DefaultTextTest, TimeWithoutSeconds) {
    SelectLanguage(kEnUs);
    EXPECT_EQ(DefaultTimeText(MakeTime(2014, 9, 23, 7, 5, 9), false), "09/23/2014 07:05");
    EXPECT_EQ(DefaultTimeText(Time(), false), "");
}

// In a single-byte charset the two bytes of the letter count as two characters: width 4 adds two
// blanks, and precision 1 cuts the letter in half.
TEST(TextLengthTest, SingleByteCharsetCountsBytes) {
    SelectLanguage(kEnUs);
    text::SetDefaultCharset(text::kWindows1250 + 2);
    String padded = FormatValues("%4s|", Value(String("\xc3\xa9")));
    String cut = FormatValues("%.1s|", Value(String("\xc3\xa9")));
    // The charset is process-wide, so it goes back to UTF-8 before the checks, and tests run later
    // in this process count characters again.
    text::SetDefaultCharset(text::kUtf8);
    EXPECT_EQ(padded, "  \xc3\xa9|");
    EXPECT_EQ(cut, "\xc3|");
}

} // namespace
} // namespace brezzet::format
