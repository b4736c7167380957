// Dates moved by calendar units: the months with the day kept within the
// month, the calendar days, the order of the two, and the ends of the years 1
// to 9999, which a step may not leave.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "moment/date_arithmetic.h"

namespace brezzet::moment {

// Found by the type's namespace, where GoogleTest looks.
void PrintTo(const CivilDate& d, std::ostream* os) {
    *os << d.year << '-' << d.month << '-' << d.day;
}

namespace {

TEST(MonthsAfter, CountsTwelveMonthsToAYearBothWays) {
    struct Case {
        YearMonth from;
        std::int64_t months;
        YearMonth expected;
    };
    const Case cases[] = {
        {{2024, 1}, 0, {2024, 1}},      {{2024, 12}, 1, {2025, 1}},  {{2024, 1}, -1, {2023, 12}},
        {{2024, 1}, -24, {2022, 1}},    {{2024, 5}, 19, {2025, 12}}, {{2024, 5}, -17, {2022, 12}},
        {{1, 1}, 9998 * 12, {9999, 1}}, {{1, 1}, -1, {0, 12}},
    };
    for (const Case& c : cases) {
        const YearMonth reached = MonthsAfter(c.from, c.months);
        EXPECT_EQ(reached.year, c.expected.year)
            << c.from.year << '-' << c.from.month << ' ' << c.months;
        EXPECT_EQ(reached.month, c.expected.month)
            << c.from.year << '-' << c.from.month << ' ' << c.months;
    }
}

TEST(AddMonths, KeepsTheDayWithinTheMonthReached) {
    struct Case {
        CivilDate from;
        std::int64_t months;
        CivilDate expected;
    };
    const Case cases[] = {
        {{2024, 1, 15}, 1, {2024, 2, 15}},  {{2024, 1, 31}, 1, {2024, 2, 29}},
        {{2023, 1, 31}, 1, {2023, 2, 28}},  {{2000, 1, 31}, 1, {2000, 2, 29}},
        {{1900, 1, 31}, 1, {1900, 2, 28}},  {{2024, 5, 31}, 1, {2024, 6, 30}},
        {{2024, 3, 31}, -1, {2024, 2, 29}}, {{2024, 1, 31}, -13, {2022, 12, 31}},
        {{2024, 2, 29}, 12, {2025, 2, 28}}, {{2024, 2, 29}, 48, {2028, 2, 29}},
        {{2024, 8, 31}, 0, {2024, 8, 31}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddMonths(c.from, c.months), c.expected)
            << testing::PrintToString(c.from) << ' ' << c.months;
}

TEST(AddDays, CountsCalendarDaysAcrossMonthsAndYears) {
    struct Case {
        CivilDate from;
        std::int64_t days;
        CivilDate expected;
    };
    const Case cases[] = {
        {{2024, 2, 28}, 1, {2024, 2, 29}},    {{2024, 2, 28}, 2, {2024, 3, 1}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},     {{2024, 1, 1}, -1, {2023, 12, 31}},
        {{2024, 1, 1}, 366, {2025, 1, 1}},    {{1970, 1, 1}, -719162, {1, 1, 1}},
        {{1, 1, 1}, 3652058, {9999, 12, 31}}, {{2024, 7, 4}, 0, {2024, 7, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddDays(c.from, c.days), c.expected)
            << testing::PrintToString(c.from) << ' ' << c.days;
        EXPECT_EQ(DayNumberOf(c.expected) - DayNumberOf(c.from), c.days);
        EXPECT_EQ(DateOfDayNumber(DayNumberOf(c.expected)), c.expected);
    }
    EXPECT_EQ(DayNumberOf({1970, 1, 1}), 0);
}

struct AddCase {
    CivilDate from;
    DateDuration by;
    std::optional<CivilDate> expected;
};

void PrintTo(const AddCase& c, std::ostream* os) {
    PrintTo(c.from, os);
    *os << " by " << c.by.years << "y " << c.by.months << "mo " << c.by.weeks << "w " << c.by.days
        << 'd';
}

class AddToDateCase : public testing::TestWithParam<AddCase> {};

TEST_P(AddToDateCase, MovesByMonthsThenDays) {
    const AddCase& c = GetParam();
    EXPECT_EQ(AddToDate(c.from, c.by), c.expected);
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Cases, AddToDateCase,
    testing::Values(
        // nothing to add
        AddCase{{2024, 1, 31}, {}, CivilDate{2024, 1, 31}},
        // years and months count together, then the day is kept in the month
        AddCase{{2024, 2, 29}, {.years = 1}, CivilDate{2025, 2, 28}},
        AddCase{{2024, 3, 31}, {.years = 1, .months = -1}, CivilDate{2025, 2, 28}},
        AddCase{{2024, 5, 15}, {.years = 1, .months = -12}, CivilDate{2024, 5, 15}},
        AddCase{{2024, 1, 15}, {.years = 20000, .months = -239999}, CivilDate{2024, 2, 15}},
        // weeks and days count together as calendar days
        AddCase{{2024, 12, 30}, {.weeks = 1}, CivilDate{2025, 1, 6}},
        AddCase{{2024, 12, 30}, {.weeks = 1, .days = -1}, CivilDate{2025, 1, 5}},
        AddCase{{2024, 3, 10}, {.weeks = -2, .days = 3}, CivilDate{2024, 2, 28}},
        // the months first, from the date as it stands; then the days from
        // the date the months reach (days first would give 02-29)
        AddCase{{2024, 1, 30}, {.months = 1, .days = 1}, CivilDate{2024, 3, 1}},
        AddCase{{2024, 3, 31}, {.months = -1, .days = -29}, CivilDate{2024, 1, 31}},
        // the ends of the years 1 to 9999
        AddCase{{1, 1, 1}, {.years = 9998}, CivilDate{9999, 1, 1}},
        AddCase{{1, 1, 1}, {.years = 9999}, std::nullopt},
        AddCase{{1, 1, 1}, {.days = 3652058}, CivilDate{9999, 12, 31}},
        AddCase{{1, 1, 1}, {.days = 3652059}, std::nullopt},
        AddCase{{9999, 12, 31}, {.days = 1}, std::nullopt},
        AddCase{{1, 1, 1}, {.days = -1}, std::nullopt},
        AddCase{{9999, 12, 1}, {.months = 1}, std::nullopt},
        // a step that leaves the years ends the move, though the next would
        // come back
        AddCase{{1, 1, 15}, {.months = -1, .days = 30}, std::nullopt},
        AddCase{{9999, 12, 31}, {.months = 1, .days = -31}, std::nullopt},
        // a date outside the years, and amounts that pass 64 bits
        AddCase{{0, 12, 31}, {.days = 1}, std::nullopt},
        AddCase{{2024, 1, 1}, {.years = kMax}, std::nullopt},
        AddCase{{2024, 1, 1}, {.years = kMin, .months = kMax}, std::nullopt},
        AddCase{{2024, 1, 1}, {.weeks = kMin}, std::nullopt},
        AddCase{{2024, 1, 1}, {.weeks = 1, .days = kMax}, std::nullopt}));

} // namespace
} // namespace brezzet::moment
