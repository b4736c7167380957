// Exact layouts: a table of layouts and texts with the moment each reads (or
// none), the layouts that do not compile, the search of a line, and round
// trips through the format engine: what the writer prints with a layout, the
// layout reads back.
#include <gtest/gtest.h>

#include <array>

#include <brezzet/format.h>

#include "lang/calendar_names.h"
#include "lang/lookup.h"
#include "reading/layout.h"

namespace brezzet::reading {
namespace {

struct LayoutCase {
    std::string_view layout;
    std::string_view text;
    std::optional<MomentText> expected; // none: the text does not read
    LanguageCode language = 0;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << '"' << c.layout << "\" reading \"" << c.text << '"';
}

// The clock of every case: 2024-03-10 12:00:00.
ReadingContext Context(LanguageCode language = 0) {
    ReadingContext context;
    context.language = language;
    context.clock = {2024, 3, 10, 12, 0, 0};
    return context;
}

MomentText At(CivilTime civil, int nanosecond = 0) {
    MomentText m;
    m.civil = civil;
    m.nanosecond = nanosecond;
    return m;
}

MomentText WithOffset(CivilTime civil, int offsetSeconds) {
    MomentText m = At(civil);
    m.hasOffset = true;
    m.offsetSeconds = offsetSeconds;
    return m;
}

const LanguageCode kDeDe = LanguageCodeOf("DE-DE");
const LanguageCode kCsCz = LanguageCodeOf("CS-CZ");
const LanguageCode kHuHu = LanguageCodeOf("HU-HU");
const LanguageCode kFrFr = LanguageCodeOf("FR-FR");

class ReadsByLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(ReadsByLayout, GivesTheMoment) {
    const LayoutCase& c = GetParam();
    std::optional<Layout> layout = CompileLayout(c.layout);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(ReadByLayout(*layout, c.text, Context(c.language)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadsByLayout,
    testing::Values(
        LayoutCase{"%3:02d.%2:02d.%1:d %4:02d:%02d", "15.01.2024 10:30",
                   At({2024, 1, 15, 10, 30, 0})},
        LayoutCase{"%04d%02d%02d_%02d%02d", "20240115_1030", At({2024, 1, 15, 10, 30, 0})},
        LayoutCase{"%i-%i-%i", "2024-1-5", At({2024, 1, 5, 0, 0, 0})},
        // A width reads at most that many characters, blanks before digits.
        LayoutCase{"%4d%2d%2d", "2024 1 5", At({2024, 1, 5, 0, 0, 0})},
        LayoutCase{"%2:2d/%3:2d/%1:d", " 1/ 5/2024", At({2024, 1, 5, 0, 0, 0})},
        LayoutCase{"%2:02d/%3:02d/%1:d", "1/5/2024", At({2024, 1, 5, 0, 0, 0})},
        LayoutCase{"%4d%2d%2d", "2024 1  5", std::nullopt},
        LayoutCase{"%4d%2d%2d", "20240105x", std::nullopt},
        // Without a width a number takes all the digits there are.
        LayoutCase{"%d%02d", "202401", std::nullopt},
        LayoutCase{"%d-%d-%d", "2024-01-15x", std::nullopt},
        // Blanks, CR and LF around the text are passed over.
        LayoutCase{"%d-%d-%d", "2024-01-15 ", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%d-%d-%d", " 2024-01-15\r\n", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%d-%d-%d", "2024--1-15", std::nullopt},
        // The fraction: decimal digits of a second, at most nine.
        LayoutCase{"%4:d:%d:%d.%d", "10:30:05.5", At({2024, 1, 1, 10, 30, 5}, 500000000)},
        LayoutCase{"%4:d:%d:%d.%d", "10:30:05.050", At({2024, 1, 1, 10, 30, 5}, 50000000)},
        LayoutCase{"%6:d.%7:d", "5.123456789", At({2024, 1, 1, 0, 0, 5}, 123456789)},
        LayoutCase{"%6:d.%7:d", "5.1234567891", std::nullopt},
        LayoutCase{"%6:d.%7:03d%3:d", "5.1234", At({2024, 1, 4, 0, 0, 5}, 123000000)},
        // The weekday as a number, 0 Sunday, must agree with the date.
        LayoutCase{"%9:d %1:d-%d-%d", "1 2024-01-15", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%9:d %1:d-%d-%d", "2 2024-01-15", std::nullopt},
        // A field read twice must read the same.
        LayoutCase{"%d-%d-%d %3:d", "2024-01-15 15", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%d-%d-%d %3:d", "2024-01-15 16", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    Ranges, ReadsByLayout,
    testing::Values(LayoutCase{"%d-%d-%d", "2024-02-29", At({2024, 2, 29, 0, 0, 0})},
                    LayoutCase{"%d-%d-%d", "2023-02-29", std::nullopt},
                    LayoutCase{"%d-%d-%d", "2024-04-31", std::nullopt},
                    LayoutCase{"%d-%d-%d", "2024-13-01", std::nullopt},
                    LayoutCase{"%d-%d-%d", "2024-00-10", std::nullopt},
                    LayoutCase{"%d-%d-%d", "2024-01-00", std::nullopt},
                    LayoutCase{"%d-%d-%d", "0-01-01", std::nullopt},
                    LayoutCase{"%d-%d-%d", "10000-01-01", std::nullopt},
                    LayoutCase{"%d-%d-%d", "9999-12-31", At({9999, 12, 31, 0, 0, 0})},
                    LayoutCase{"%d-%d-%d", "99999999999999999999-1-1", std::nullopt},
                    LayoutCase{"%4:d:%d:%d", "24:00:00", std::nullopt},
                    LayoutCase{"%4:d:%d:%d", "23:60:00", std::nullopt},
                    LayoutCase{"%4:d:%d:%d", "23:59:60", std::nullopt},
                    LayoutCase{"%4:d:%d:%d", "23:59:59", At({2024, 1, 1, 23, 59, 59})}));

// Fields not read: the year by the clock (2024-03-10 12:00), or the year
// before for a moment more than a day after the clock; month and day 1,
// the time 0.
INSTANTIATE_TEST_SUITE_P(
    Defaults, ReadsByLayout,
    testing::Values(
        LayoutCase{"%2:Mon %d %d:%d:%d", "Mar 11 12:00:00", At({2024, 3, 11, 12, 0, 0})},
        LayoutCase{"%2:Mon %d %d:%d:%d", "Mar 11 12:00:01", At({2023, 3, 11, 12, 0, 1})},
        LayoutCase{"%2:Mon %d %d:%d:%d", "Dec 31 23:59:59", At({2023, 12, 31, 23, 59, 59})},
        LayoutCase{"%2:Mon %d", "Jan 15", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%2:Mon %d", "Feb 29", At({2024, 2, 29, 0, 0, 0})},
        LayoutCase{"%1:d", "1999", At({1999, 1, 1, 0, 0, 0})},
        LayoutCase{"%5:d min", "7 min", At({2024, 1, 1, 0, 7, 0})},
        LayoutCase{"%3:d.", "31.", At({2024, 1, 31, 0, 0, 0})}));

INSTANTIATE_TEST_SUITE_P(
    Names, ReadsByLayout,
    testing::Values(
        LayoutCase{"%3:d %2:Month %1:d", "15 January 2024", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%3:d %2:Month %1:d", "15 JANUARY 2024", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%3:d %2:month %1:d", "15 Jan 2024", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%3:d-%2:MON-%1:d", "15-jan-2024", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%3:d %2:Month %1:d", "15 Janvier 2024", std::nullopt},
        LayoutCase{"%3:d. %2:Month %1:d", "15. März 2024", At({2024, 3, 15, 0, 0, 0}), kDeDe},
        LayoutCase{"%3:d. %2:Month %1:d", "15. MÄRZ 2024", At({2024, 3, 15, 0, 0, 0}), kDeDe},
        LayoutCase{"%3:d. %2:Month %1:d", "15. märz 2024", At({2024, 3, 15, 0, 0, 0}), kDeDe},
        // Only the language's names: English is not read under another.
        LayoutCase{"%3:d. %2:Month %1:d", "15. March 2024", std::nullopt, kDeDe},
        // The longest name that reads: Czech "červenec" is not "červen" + "ec".
        LayoutCase{"%3:d %2:Month %1:d", "1 červenec 2024", At({2024, 7, 1, 0, 0, 0}), kCsCz},
        LayoutCase{"%3:d %2:Month %1:d", "1 ČERVEN 2024", At({2024, 6, 1, 0, 0, 0}), kCsCz},
        LayoutCase{"%1:d. %2:month %3:d.", "2024. január 15.", At({2024, 1, 15, 0, 0, 0}), kHuHu},
        // CLDR's names as well: the genitive that stands in a date, abbreviations
        // with their dots.
        LayoutCase{"%3:d. %2:Month %1:d", "5. září 2024", At({2024, 9, 5, 0, 0, 0}), kCsCz},
        LayoutCase{"%3:d. %2:Month %1:d", "5. ČERVENCE 2024", At({2024, 7, 5, 0, 0, 0}), kCsCz},
        LayoutCase{"%1:d. %2:Mon %3:d.", "2024. szept. 5.", At({2024, 9, 5, 0, 0, 0}), kHuHu},
        // A dot the layout writes after the name is not taken by an
        // abbreviation's own.
        LayoutCase{"%3:d/%2:Mon.%1:d", "5/sept.2024", At({2024, 9, 5, 0, 0, 0}), kFrFr},
        LayoutCase{"%3:d/%2:Mon.%1:d", "5/Sep.2024", At({2024, 9, 5, 0, 0, 0}), kFrFr},
        LayoutCase{"%9:Day %3:d. %2:Month %1:d", "čtvrtek 5. září 2024", At({2024, 9, 5, 0, 0, 0}),
                   kCsCz},
        LayoutCase{"%9:Day %3:d. %2:Month %1:d", "pátek 5. září 2024", std::nullopt, kCsCz},
        // Weekday names must agree with the date.
        LayoutCase{"%9:Day, %3:d %2:Mon %1:d", "Monday, 15 Jan 2024", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%9:Dy %3:d %2:Mon %1:d", "mo 15 Jan 2024", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%9:Day, %3:d %2:Mon %1:d", "Tuesday, 15 Jan 2024", std::nullopt},
        LayoutCase{"%9:Day %3:d.%2:d.%1:d", "Montag 15.1.2024", At({2024, 1, 15, 0, 0, 0}), kDeDe},
        LayoutCase{"%9:Day %3:d.%2:d.%1:d", "Dienstag 15.1.2024", std::nullopt, kDeDe}));

INSTANTIATE_TEST_SUITE_P(
    Numerals, ReadsByLayout,
    testing::Values(LayoutCase{"%3:d.%2:R.%1:d", "15.IV.2024", At({2024, 4, 15, 0, 0, 0})},
                    LayoutCase{"%3:d.%2:r.%1:d", "15.xii.2024", At({2024, 12, 15, 0, 0, 0})},
                    LayoutCase{"%3:d.%2:R.%1:d", "15.Ix.2024", At({2024, 9, 15, 0, 0, 0})},
                    LayoutCase{"%1:R", "MMXXIV", At({2024, 1, 1, 0, 0, 0})},
                    LayoutCase{"%1:R", "MCMXCIX", At({1999, 1, 1, 0, 0, 0})},
                    // Only the writer's own spelling: IIII and IC are not numerals.
                    LayoutCase{"%3:d.%2:R.%1:d", "15.IIII.2024", std::nullopt},
                    LayoutCase{"%1:R", "MIM", std::nullopt},
                    // The longest numeral that reads leaves the rest to the next step.
                    LayoutCase{"%2:R%3:d", "XII5", At({2023, 12, 5, 0, 0, 0})},
                    LayoutCase{"%3:a.%2:d", "c.5", At({2023, 5, 3, 0, 0, 0})},
                    LayoutCase{"%3:A.%2:d", "Z.5", At({2023, 5, 26, 0, 0, 0})},
                    LayoutCase{"%1:a", "cyx", At({2000, 1, 1, 0, 0, 0})},
                    LayoutCase{"%3:a", "ba", At({2024, 1, 27, 0, 0, 0})},
                    LayoutCase{"%3:a", "ab", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    TwelveHourAndOffsets, ReadsByLayout,
    testing::Values(
        LayoutCase{"%4:tw:%02d %10:s", "10:30 PM", At({2024, 1, 1, 22, 30, 0})},
        LayoutCase{"%4:tw:%02d %10:s", "12:05 am", At({2024, 1, 1, 0, 5, 0})},
        LayoutCase{"%4:tw:%02d %10:s", "12:05 p.m.", At({2024, 1, 1, 12, 5, 0})},
        LayoutCase{"%4:tw:%02d%10:s", "1:05A.M.", At({2024, 1, 1, 1, 5, 0})},
        LayoutCase{"%4:tw:%02d %10:s", "0:05 AM", std::nullopt},
        LayoutCase{"%4:tw:%02d %10:s", "13:05 PM", std::nullopt},
        LayoutCase{"%4:tw:%02d %10:s", "10:30 XM", std::nullopt},
        // An hour read by d with the marker is on the twelve-hour clock too.
        LayoutCase{"%2:02d/%02d/%1:04d  %4:d:%02d %10:s", "01/15/2024  10:30 PM",
                   At({2024, 1, 15, 22, 30, 0})},
        LayoutCase{"%4:d:%02d %8:s", "10:30 Z", WithOffset({2024, 1, 1, 10, 30, 0}, 0)},
        LayoutCase{"%4:d:%02d %8:s", "10:30 +01:00", WithOffset({2024, 1, 1, 10, 30, 0}, 3600)},
        LayoutCase{"%4:d:%02d %8:s", "10:30 -0530", WithOffset({2024, 1, 1, 10, 30, 0}, -19800)},
        LayoutCase{"%4:d:%02d %8:s", "10:30 +09", WithOffset({2024, 1, 1, 10, 30, 0}, 32400)},
        LayoutCase{"%4:d:%02d %8:s", "10:30 +24:00", std::nullopt},
        LayoutCase{"%4:d:%02d %8:s", "10:30 +01:60", std::nullopt},
        LayoutCase{"%4:d:%02d %8:s", "10:30 +1", std::nullopt},
        LayoutCase{"%4:d:%02d %8:s", "10:30 +01:0", std::nullopt},
        // The web server log's layout.
        LayoutCase{"%3:d/%2:Mon/%1:d:%4:d:%5:d:%6:d %8:s", "15/Jan/2024:10:30:05 +0100",
                   WithOffset({2024, 1, 15, 10, 30, 5}, 3600)}));

INSTANTIATE_TEST_SUITE_P(
    Literals, ReadsByLayout,
    testing::Values(
        // A blank reads one or more blanks (spaces or tabs), and no blank
        // reads none.
        LayoutCase{"%d-%d-%d %d:%d", "2024-01-15 \t  10:30", At({2024, 1, 15, 10, 30, 0})},
        LayoutCase{"%d-%d-%d %d:%d", "2024-01-1510:30", std::nullopt},
        LayoutCase{"%d-%d-%d %d:%d", "2024-01-15\u00a0\u202f10:30", At({2024, 1, 15, 10, 30, 0})},
        LayoutCase{"%d-%d-%d  %d:%d", "2024-01-15 10:30", At({2024, 1, 15, 10, 30, 0})},
        // A layout's blanks are the cursor's: a run that mixes a space and a
        // Unicode blank is one blank, which reads the same run back.
        LayoutCase{"%3:d.%2:d.%1:d \u205f", "15.7.2024 \u205f", At({2024, 7, 15, 0, 0, 0})},
        LayoutCase{"%3:d.%2:d.%1:d\u00a0 x", "15.7.2024 \u00a0x", At({2024, 7, 15, 0, 0, 0})},
        LayoutCase{"%3:d.%2:d.%1:d\u3000x", "15.7.2024 x", At({2024, 7, 15, 0, 0, 0})},
        LayoutCase{"%d-%d-%dT%d:%d", "2024-01-15t10:30", At({2024, 1, 15, 10, 30, 0})},
        LayoutCase{"%d-%d-%dT%d:%d", "2024-01-15 10:30", std::nullopt},
        LayoutCase{"%%%d%%", "%2024%", At({2024, 1, 1, 0, 0, 0})},
        LayoutCase{"at %d", "AT 2024", At({2024, 1, 1, 0, 0, 0})},
        // A backquote ends a directive and reads nothing.
        LayoutCase{"%d`-%d`x", "2024-3x", At({2024, 3, 1, 0, 0, 0})},
        // Letters after an id the reader knows are plain text, as in a format.
        LayoutCase{"%3:dth %2:Monday", "15th Janday", At({2024, 1, 15, 0, 0, 0})},
        LayoutCase{"%1$d-%2$d", "2024-3", At({2024, 3, 1, 0, 0, 0})}));

TEST(CompileLayout, RefusesWhatNoReaderWalks) {
    const std::string_view refused[] = {
        "",           // no field at all
        "2024-01-15", //
        "%x",         // another id
        "%lld",       //
        "%f",         //
        "%",          // no id
        "%d-%",       //
        "%11:d",      // field numbers outside 1 to 10
        "%0:d",       //
        "%10:d%d",    // the field after 10
        "%*d",        // a star
        "%~-~d",      // a null text
        "%5<d",       // padding markers
        "%5>d",       //
        "%5=d",       //
        "%[x]d",      // a bracket
        "%-2d",       // flags the reader has no use for
        "%+d",        //
        "%.2d",       //
        "%4:tw:%02d", // tw without the marker
        "%1:Month",   // names on another field
        "%3:Day",     //
        "%2:s",       // s on another field than the offset and the marker
        "%8:d",       // numbers on the offset and the marker
        "%10:d",      //
        "%7:R",       // numerals on the fraction
        "%2:3Month",  // widths on readers without one
        std::string_view("%d\0%d", 5),
    };
    for (std::string_view layout : refused)
        EXPECT_FALSE(CompileLayout(layout).has_value()) << '"' << layout << '"';
}

struct FindCase {
    std::string_view layout;
    std::string_view line;
    std::size_t start, length;
    CivilTime civil;
};

TEST(FindByLayout, TakesTheFirstPlaceThatReads) {
    const FindCase cases[] = {
        {"%d-%02d-%02d", "id 42 at 2024-01-15 ok", 9, 10, {2024, 1, 15, 0, 0, 0}},
        // An earlier start that reads the steps but not a valid date is passed.
        {"%d-%02d-%02d", "x 2024-02-30 2024-01-15", 13, 10, {2024, 1, 15, 0, 0, 0}},
        {"%3:d.%2:d.%1:d", "v 31.2.2024 then 1.3.2024", 17, 8, {2024, 3, 1, 0, 0, 0}},
        // Not inside a number or a word.
        {"%d-%02d-%02d", "12024-01-15 2024-01-16", 12, 10, {2024, 1, 16, 0, 0, 0}},
        {"%2:Mon %3:d", "Dejan 5, Jan 6", 9, 5, {2024, 1, 6, 0, 0, 0}},
        {"%2:R.%3:d", "XIV.5 IV.6", 6, 4, {2023, 4, 6, 0, 0, 0}},
        {"%2:d/%3:d", "a1/2", 1, 3, {2024, 1, 2, 0, 0, 0}},
        {"%2:Mon %3:d", "x Foo 3, Mar 5 on", 9, 5, {2024, 3, 5, 0, 0, 0}},
        {"%4:d:%02d", "[10:30] up", 1, 5, {2024, 1, 1, 10, 30, 0}},
        {"%4:tw %10:s", "at 9 pm", 3, 4, {2024, 1, 1, 21, 0, 0}},
        {"%d-%02d-%02d", "2024-01-15", 0, 10, {2024, 1, 15, 0, 0, 0}},
    };
    for (const FindCase& c : cases) {
        std::optional<Layout> layout = CompileLayout(c.layout);
        ASSERT_TRUE(layout.has_value()) << c.layout;
        std::optional<Found> match = FindByLayout(*layout, c.line, Context());
        ASSERT_TRUE(match.has_value()) << c.line;
        EXPECT_EQ(match->start, c.start) << c.line;
        EXPECT_EQ(match->length, c.length) << c.line;
        EXPECT_EQ(match->moment.civil, c.civil) << c.line;
    }
}

// A text the layout does not read says where it stopped and what the
// layout expected there.
TEST(ReadByLayout, SaysWhereItStopped) {
    const struct {
        std::string_view layout, text;
        std::optional<Miss> miss; // none: it reads
    } cases[] = {
        {"%3:d.%2:Mon.%1:d %4:d:%5:d", "15.Jan.2024 10:30", std::nullopt},
        {"%3:d.%2:Mon.%1:d %4:d:%5:d", "15-Jan.2024 10:30", Miss{2, Expected::kText}},
        {"%3:d.%2:Mon.%1:d %4:d:%5:d", "15.Foo.2024 10:30", Miss{3, Expected::kMonthName}},
        {"%3:d.%2:Mon.%1:d %4:d:%5:d", "15.Jan.2024", Miss{11, Expected::kBlanks}},
        {"%3:d.%2:Mon.%1:d %4:d:%5:d", "15.Jan.2024 10:30 x", Miss{17, Expected::kEnd}},
        {"%3:d.%2:Mon.%1:d %4:d:%5:d", "31.Feb.2024 10:30", Miss{0, Expected::kValidFields}},
        {"%3:d.%2:Mon.%1:d %4:d:%5:d", "x", Miss{0, Expected::kNumber}},
        {"%3:d %2:d %3:d", "15 1 16", Miss{5, Expected::kValidFields}},
        {"%4:d %10:s", "10 XM", Miss{3, Expected::kMarker}},
        {"%1:d %8:s", "2024 01:00", Miss{5, Expected::kOffset}},
        {"%9:Day %3:d", "Someday 5", Miss{0, Expected::kWeekdayName}},
        {"%2:R/%3:d", "Q/5", Miss{0, Expected::kNumeral}},
    };
    for (const auto& c : cases) {
        std::optional<Layout> layout = CompileLayout(c.layout);
        ASSERT_TRUE(layout.has_value()) << c.layout;
        Miss miss{99, Expected::kMoment};
        std::optional<MomentText> m = ReadByLayout(*layout, c.text, Context(), &miss);
        EXPECT_EQ(m.has_value(), !c.miss.has_value()) << c.text;
        if (c.miss) {
            EXPECT_EQ(miss.offset, c.miss->offset) << c.text;
            EXPECT_EQ(int(miss.expected), int(c.miss->expected)) << c.text;
        }
    }
}

TEST(FindByLayout, LooksOnlyAtTheFirst4KiB) {
    std::optional<Layout> layout = CompileLayout("%d-%02d-%02d");
    ASSERT_TRUE(layout.has_value());
    std::string line(4095, 'x');
    line += "2024-01-15";
    std::optional<Found> match = FindByLayout(*layout, line, Context());
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->start, 4095u);
    line.insert(0, "x");
    EXPECT_FALSE(FindByLayout(*layout, line, Context()).has_value());
    EXPECT_FALSE(FindByLayout(*layout, "no date 2024-13-01", Context()).has_value());
    EXPECT_FALSE(FindByLayout(*layout, "", Context()).has_value());
}

// The writer's side of a round trip: a format text over the ten fields, and
// which of the time's fields it prints.
struct RoundTrip {
    const char* writer;
    std::string_view reader; // the layout that reads the text back
    bool time = true, seconds = true, fraction = false;
};

// What the format engine prints with the writer's format text from the
// fields of the moment, in the language.
String Written(const RoundTrip& trip, const CivilTime& c, int nanosecond, LanguageCode language) {
    const int weekday = moment::WeekFieldsOf(c.year, c.month, c.day).weekdayFromSunday;
    const std::array<Value, 10> values = {c.year,   c.month,    c.day, c.hour,  c.minute,
                                          c.second, nanosecond, 0,     weekday, c.hour / 12};
    std::array<const Value*, 10> args;
    for (std::size_t i = 0; i < args.size(); ++i)
        args[i] = &values[i];
    return FormatValues(language, trip.writer, args.data(), int(args.size()));
}

TEST(LayoutRoundTrip, ReadsWhatTheWriterPrints) {
    // The marker and the offset are no int handlers of the writer: it
    // spells the marker with a choice, which a layout reads with s.
    const RoundTrip trips[] = {
        {"%3:02d.%2:02d.%1:d %4:02d:%02d", "%3:02d.%2:02d.%1:d %4:02d:%02d", true, false},
        {"%04d%02d%02d_%02d%02d%02d", "%04d%02d%02d_%02d%02d%02d"},
        {"%1:4d%2:3d%3:3d %4:2d%5:3d%6:3d", "%1:4d%2:3d%3:3d %4:2d%5:3d%6:3d"},
        {"%1:d-%3:d %6:d.%7:09d %4:d %5:d %2:d", "%1:d-%3:d %6:d.%7:09d %4:d %5:d %2:d", true, true,
         true},
        {"%9:Day %3:d %2:Month %1:d", "%9:Day %3:d %2:Month %1:d", false},
        {"%9:DAY %3:d %2:MONTH %1:d", "%9:Day %3:d %2:Month %1:d", false},
        {"%9:day %3:d %2:month %1:d", "%9:DAY %3:d %2:MONTH %1:d", false},
        {"%9:Dy %3:d %2:Mon %1:d %4:02d:%02d:%02d", "%9:Dy %3:d %2:Mon %1:d %4:02d:%02d:%02d"},
        {"%9:DY %2:MON %3:2d %4:02d:%02d:%02d %1:d", "%9:dy %2:mon %3:2d %4:02d:%02d:%02d %1:d"},
        {"%3:d.%2:R.%1:R", "%3:d.%2:R.%1:R", false},
        {"%3:r.%2:r.%1:r", "%3:R.%2:R.%1:R", false},
        {"%1:A-%2:a-%3:A", "%1:A-%2:a-%3:A", false},
        {"%1:d-%2:d-%3:d %4:02tw:%02d:%02d %10:[0:AM;PM]s",
         "%1:d-%2:d-%3:d %4:02tw:%02d:%02d %10:s"},
        {"%2:d/%3:d/%1:d %4:tw:%02d:%02d%10:[0:a.m.;p.m.]s", "%2:d/%3:d/%1:d %4:tw:%02d:%02d%10:s"},
    };
    const CivilTime moments[] = {
        {2024, 1, 15, 10, 30, 5},  {1999, 12, 31, 23, 59, 59}, {2000, 2, 29, 0, 0, 0},
        {1, 7, 4, 12, 1, 9},       {9999, 9, 9, 11, 59, 1},    {2023, 5, 1, 13, 8, 30},
        {1888, 6, 28, 19, 45, 17}, {2024, 3, 1, 1, 1, 1},      {2024, 10, 6, 12, 0, 0},
        {2024, 11, 12, 0, 59, 0},  {2024, 8, 3, 22, 0, 0},     {2024, 4, 27, 9, 9, 9},
    };
    SelectLanguage(kEnUs);
    std::vector<LanguageCode> languages = lang::KnownLanguages();
    languages.push_back(0);
    for (const LanguageCode language : languages) {
        for (const RoundTrip& trip : trips) {
            std::optional<Layout> layout = CompileLayout(trip.reader);
            ASSERT_TRUE(layout.has_value()) << trip.reader;
            for (const CivilTime& civil : moments) {
                const int nanosecond = 7654321 * civil.second;
                const String text = Written(trip, civil, nanosecond, language);
                MomentText expected;
                expected.civil = civil;
                if (!trip.time) expected.civil.hour = 0, expected.civil.minute = 0;
                if (!trip.time || !trip.seconds) expected.civil.second = 0;
                if (trip.fraction) expected.nanosecond = nanosecond;
                EXPECT_EQ(ReadByLayout(*layout, text, Context(language)), expected)
                    << "language " << language << ": \"" << text << "\" by " << trip.reader;
            }
        }
    }
}

} // namespace
} // namespace brezzet::reading
