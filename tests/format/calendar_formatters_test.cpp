/*
 * Checks month names, weekday names and twelve-hour clock values through the format engine, then
 * the name tables directly. The engine tests depend on the current language, which the fixture
 * sets to en-US before each one; for another language they pass its code with the call. The last
 * test gives a language to each lookup and so needs no fixture.
 */
#include <gtest/gtest.h>

#include "format/calendar_formatters.h"
#include "lang/calendar_names.h"
#include "lang/lookup.h"
#include "text/charset.h"

namespace brezzet {
namespace {

using brezzet::Value;

class CalendarFormatters : public ::testing::Test {
  protected:
    void SetUp() override { brezzet::SelectLanguage(brezzet::kEnUs); }
};

struct Case {
    const char* format;
    Value value;
    const char* expected;
};

TEST_F(CalendarFormatters, NamesAndTwelveHourClock) {
    // 2^32 + 5 has 5 in its low 32 bits, so the expected May shows that the value is narrowed to
    // an int before the month lookup.
    const std::int64_t big = (std::int64_t(1) << 32) + 5;
    // The clock rows follow the remainder by 12, which keeps the sign in C++, with 0 shown as 12:
    // 13 gives 1, -13 gives -1, and 24 and -12 give 12. A leading 0 asks for two digits even at a
    // larger width, so %05tw of 9 is 09, while %2tw adds nothing.
    const Case cases[] = {
        {"%Month", 1, "January"},
        {"%Month", 12, "December"},
        {"%Month", 0, ""},
        {"%Month", 13, ""},
        {"%Month", -1, ""},
        {"%Month", brezzet::kIntNull, ""},
        {"%Month", 3.9, "March"},
        {"%Month", true, "January"},
        {"%Month", big, "May"},
        {"%Month", brezzet::kDoubleNull, ""},
        {"%MONTH", 2, "FEBRUARY"},
        {"%month", 2, "february"},
        {"%Mon", 9, "Sep"},
        {"%MON", 9, "SEP"},
        {"%mon", 9, "sep"},
        {"%Mon", 0, ""},
        {"%Day", 0, "Sunday"},
        {"%Day", 6, "Saturday"},
        {"%Day", 7, ""},
        {"%Day", -1, ""},
        {"%DAY", 3, "WEDNESDAY"},
        {"%day", 3, "wednesday"},
        {"%Dy", 4, "Th"},
        {"%DY", 4, "TH"},
        {"%dy", 4, "th"},
        {"%Dy", 7, ""},
        {"%tw", 0, "12"},
        {"%tw", 9, "9"},
        {"%tw", 12, "12"},
        {"%tw", 13, "1"},
        {"%tw", 23, "11"},
        {"%tw", 24, "12"},
        {"%tw", -1, "-1"},
        {"%tw", -12, "12"},
        {"%tw", -13, "-1"},
        {"%tw", 13.7, "1"},
        {"%02tw", 9, "09"},
        {"%02tw", 0, "12"},
        {"%05tw", 9, "09"},
        {"%02tw", -1, "-1"},
        {"%2tw", 9, "9"},
        // the engine still pads
        {"%10<Month|", 5, "May       |"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brezzet::FormatValues(c.format, c.value), c.expected) << c.format;
}

TEST_F(CalendarFormatters, StampStyleDirective) {
    // Position 2 picks 9 (Sep), the bare directive after it goes on to argument 3 (23), and
    // position 1 returns to 2014.
    EXPECT_EQ(brezzet::FormatValues("%2:Mon-%02d_%1:04d", Value(2014), Value(9), Value(23)),
              "Sep-23_2014");
}

TEST_F(CalendarFormatters, UseTheRequestsLanguage) {
    const brezzet::LanguageCode german = brezzet::ParseLanguageCode("de-DE");
    const Value march(3), may(5);
    const Value* args[] = {&march, &may};
    EXPECT_EQ(brezzet::FormatValues(german, "%Month %Mon", args, 2), "März Mai");
    // Passing args + 1 makes May the first argument, so %1:Mon reads the same value again.
    EXPECT_EQ(
        brezzet::FormatValues(brezzet::ParseLanguageCode("cs-CZ"), "%Month/%1:Mon", args + 1, 1),
        "Květen/Kvě");
    EXPECT_EQ(brezzet::FormatValues(brezzet::kEnUs, "%Month %Mon", args, 2), "March May");
    // Language 0 is the current language.
    EXPECT_EQ(brezzet::FormatValues(0, "%Month", args, 1), "March");
}

TEST_F(CalendarFormatters, CasesNonAsciiNames) {
    // Turning ä into Ä takes more than ASCII case rules; a missing windows-1252 charset is the
    // sign that the full mapping is missing too.
    if (text::CharsetByName("windows-1252") == 0) GTEST_SKIP() << "full case mapping missing";
    const brezzet::LanguageCode german = brezzet::ParseLanguageCode("de-DE");
    const Value march(3);
    const Value* args[] = {&march};
    EXPECT_EQ(brezzet::FormatValues(german, "%MONTH", args, 1), "MÄRZ");
    EXPECT_EQ(brezzet::FormatValues(german, "%month", args, 1), "märz");
    const Value may(5);
    const Value* mayArgs[] = {&may};
    EXPECT_EQ(brezzet::FormatValues(brezzet::ParseLanguageCode("cs-CZ"), "%MONTH", mayArgs, 1),
              "KVĚTEN");
}

// Indexes start at 0 here, so month 4 is May, where %Month takes 5.
TEST(CalendarNames, IndexRangesAndFallback) {
    EXPECT_EQ(lang::DayName(0, brezzet::kEnUs), "Sunday");
    EXPECT_EQ(lang::ShortDayName(6, brezzet::kEnUs), "Sa");
    EXPECT_EQ(lang::MonthName(11, brezzet::kEnUs), "December");
    EXPECT_EQ(lang::ShortMonthName(0, brezzet::kEnUs), "Jan");
    EXPECT_EQ(lang::MonthName(12, brezzet::kEnUs), "");
    // The lowest int, written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(lang::DayName(-2147483647 - 1, brezzet::kEnUs), "");
    // Untranslated names fall back to English.
    EXPECT_EQ(lang::MonthName(4, brezzet::ParseLanguageCode("ja-JP")), "May");
    EXPECT_EQ(lang::MonthName(4, brezzet::ParseLanguageCode("hu-HU")), "Május");
}

} // namespace
} // namespace brezzet
