// Calendar arithmetic: day counts, the way back from seconds to a civil time,
// and the week-based fields around the turns of the year.
#include <gtest/gtest.h>

#include "moment/civil_time.h"

namespace brezzet::moment {
namespace {

// Every day of the years 1 to 9999 maps to a day count and back, and the
// count of the next day is one more.
TEST(CivilTime, EveryDayOfTheYearsOneToNineThousandRoundTrips) {
    std::int64_t expected = DaysFromCivil(1, 1, 1);
    EXPECT_EQ(expected, -719162);
    for (int year = 1; year <= 9999; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DaysInMonth(year, month); ++day, ++expected) {
                ASSERT_EQ(DaysFromCivil(year, month, day), expected)
                    << year << '-' << month << '-' << day;
                CivilTime back = CivilFromSeconds(expected * kSecondsPerDay);
                ASSERT_EQ(back, (CivilTime{year, month, day, 0, 0, 0})) << expected;
            }
    EXPECT_EQ(expected - 1, 2932896); // 9999-12-31
}

struct SecondsCase {
    std::int64_t seconds;
    CivilTime civil;
};

class SecondsToCivil : public testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsToCivil, GivesTheWallClockInUtc) {
    const SecondsCase& c = GetParam();
    EXPECT_EQ(CivilFromSeconds(c.seconds), c.civil);
    EXPECT_EQ(SecondsFromCivil(c.civil), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondsToCivil,
                         testing::Values(SecondsCase{0, {1970, 1, 1, 0, 0, 0}},
                                         SecondsCase{-1, {1969, 12, 31, 23, 59, 59}},
                                         SecondsCase{-2, {1969, 12, 31, 23, 59, 58}},
                                         SecondsCase{1705311005, {2024, 1, 15, 9, 30, 5}},
                                         SecondsCase{951782400, {2000, 2, 29, 0, 0, 0}},
                                         SecondsCase{-62135596800, {1, 1, 1, 0, 0, 0}},
                                         SecondsCase{253402300799, {9999, 12, 31, 23, 59, 59}},
                                         SecondsCase{253402300800, {10000, 1, 1, 0, 0, 0}}));

TEST(CivilTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DaysInMonth(2024, 0), 0);
    EXPECT_EQ(DaysInMonth(2024, 13), 0);
}

TEST(CivilTime, FloorDivisionRoundsTowardMinusInfinity) {
    EXPECT_EQ(FloorDiv(-1, 86400), -1);
    EXPECT_EQ(FloorMod(-1, 86400), 86399);
    EXPECT_EQ(FloorDiv(-86400, 86400), -1);
    EXPECT_EQ(FloorMod(-86400, 86400), 0);
    EXPECT_EQ(FloorDiv(86399, 86400), 0);
}

struct WeekCase {
    int year, month, day;
    WeekFields expected;
};

void PrintTo(const WeekCase& c, std::ostream* os) {
    *os << c.year << '-' << c.month << '-' << c.day;
}

class Weeks : public testing::TestWithParam<WeekCase> {};

TEST_P(Weeks, GiveTheIsoWeekDateWeekdayAndDayOfYear) {
    const WeekCase& c = GetParam();
    WeekFields w = WeekFieldsOf(c.year, c.month, c.day);
    EXPECT_EQ(w.isoYear, c.expected.isoYear);
    EXPECT_EQ(w.isoWeek, c.expected.isoWeek);
    EXPECT_EQ(w.isoWeekday, c.expected.isoWeekday);
    EXPECT_EQ(w.weekdayFromSunday, c.expected.weekdayFromSunday);
    EXPECT_EQ(w.dayOfYear, c.expected.dayOfYear);
}

// {ISO year, ISO week, ISO weekday, weekday from Sunday, day of year}
INSTANTIATE_TEST_SUITE_P(
    Cases, Weeks,
    testing::Values(
        WeekCase{2024, 1, 15, {2024, 3, 1, 1, 15}},
        // the last days of a year in week 53, the first of a year in week 53
        WeekCase{2020, 12, 31, {2020, 53, 4, 4, 366}}, WeekCase{2021, 1, 3, {2020, 53, 7, 0, 3}},
        WeekCase{2021, 1, 4, {2021, 1, 1, 1, 4}}, WeekCase{2005, 1, 1, {2004, 53, 6, 6, 1}},
        WeekCase{2023, 1, 1, {2022, 52, 7, 0, 1}},
        // the last days of a year in week 1 of the next
        WeekCase{2024, 12, 30, {2025, 1, 1, 1, 365}}, WeekCase{2024, 12, 31, {2025, 1, 2, 2, 366}},
        WeekCase{2008, 12, 29, {2009, 1, 1, 1, 364}},
        // leap days and the day after a skipped one
        WeekCase{2024, 2, 29, {2024, 9, 4, 4, 60}}, WeekCase{1900, 3, 1, {1900, 9, 4, 4, 60}},
        // the ends of the range
        WeekCase{1, 1, 1, {1, 1, 1, 1, 1}}, WeekCase{9999, 12, 31, {9999, 52, 5, 5, 365}}));

} // namespace
} // namespace brezzet::moment
