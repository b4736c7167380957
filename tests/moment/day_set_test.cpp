// Days left out and business days: the weekday mask and the merged ranges of
// dates, the count of days outside the set, and the n-th such day on, with
// its whole-week jumps checked against a walk of one day at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "moment/date_arithmetic.h"
#include "moment/day_set.h"
#include "moment/run.h"

namespace brezzet::moment {
namespace {

std::int64_t Day(int year, int month, int day) {
    return DaysFromCivil(year, month, day);
}

// The n-th day outside the set, one day at a time.
std::int64_t Walked(const DaySet& set, std::int64_t day, std::int64_t n) {
    for (std::int64_t left = n < 0 ? -n : n; left > 0;) {
        day += n < 0 ? -1 : 1;
        if (!set.Has(day)) --left;
    }
    return day;
}

DaySet Holidays() {
    DaySet set;
    set.AddDays(Day(2024, 12, 25), Day(2024, 12, 26));
    set.AddDays(Day(2024, 12, 31), Day(2025, 1, 1));
    set.AddDays(Day(2024, 12, 27), Day(2024, 12, 27)); // between two ranges
    set.AddDays(Day(2025, 4, 18), Day(2025, 4, 21));
    return set;
}

TEST(DaySet, HoldsItsWeekdaysAndMergedRanges) {
    DaySet set = Holidays();
    set.AddWeekday(7);
    EXPECT_EQ(WeekdayOfDayNumber(0), 4);    // 1970-01-01, a Thursday
    EXPECT_TRUE(set.Has(Day(2024, 1, 7)));  // a Sunday
    EXPECT_FALSE(set.Has(Day(2024, 1, 6))); // a Saturday
    for (int d = 25; d <= 27; ++d)
        EXPECT_TRUE(set.Has(Day(2024, 12, d))) << d;
    EXPECT_FALSE(set.Has(Day(2024, 12, 24)));
    EXPECT_FALSE(set.Has(Day(2024, 12, 28)));
    EXPECT_TRUE(set.Has(Day(2025, 1, 1)));
    EXPECT_FALSE(set.Has(Day(2025, 1, 2)));
    // Ranges added in any order, overlapping or touching, are one.
    DaySet a, b;
    a.AddDays(1, 3), a.AddDays(4, 6), a.AddDays(10, 12);
    b.AddDays(10, 11), b.AddDays(2, 5), b.AddDays(1, 1), b.AddDays(12, 12), b.AddDays(6, 6);
    b.AddDays(11, 12);
    EXPECT_EQ(a, b);
}

TEST(DaySet, TheWorkweekKeepsTheWeekendUnlessAWeekdayIsNamed) {
    const DaySet holidays = Holidays().Workweek();
    EXPECT_TRUE(holidays.Has(Day(2024, 1, 6)));
    EXPECT_TRUE(holidays.Has(Day(2024, 1, 7)));
    EXPECT_TRUE(holidays.Has(Day(2024, 12, 25)));
    DaySet fridays;
    fridays.AddWeekday(5);
    EXPECT_FALSE(fridays.Workweek().Has(Day(2024, 1, 6)));
    EXPECT_TRUE(fridays.Workweek().Has(Day(2024, 1, 5)));
}

TEST(DaySet, JumpsOfWholeWeeksLandWhereAWalkLands) {
    DaySet fridays;
    fridays.AddWeekday(5);
    fridays.AddWeekday(6);
    for (const DaySet& set : {DaySet().Workweek(), Holidays().Workweek(), fridays}) {
        for (std::int64_t start = Day(2024, 12, 14); start <= Day(2025, 1, 4); ++start)
            for (const std::int64_t n : {0, 1, -1, 2, 4, 5, 6, -6, 10, 11, -23, 100, -261, 2610}) {
                const std::optional<std::int64_t> reached = set.OutsideDaysAfter(start, n);
                ASSERT_TRUE(reached);
                EXPECT_EQ(*reached, Walked(set, start, n)) << start << ' ' << n;
                // Forward the days after the start up to the day reached,
                // back those from the day reached up to before the start.
                EXPECT_EQ(n >= 0 ? set.CountOutside(start, *reached)
                                 : -set.CountOutside(*reached - 1, start - 1),
                          n);
            }
    }
}

TEST(DaySet, RefusesEveryWeekdayAndTheEndsOfTheYears) {
    DaySet all;
    for (int w = 1; w <= 7; ++w)
        all.AddWeekday(w);
    EXPECT_TRUE(all.HasAllWeekdays());
    EXPECT_EQ(all.OutsideDaysAfter(0, 1), std::nullopt);
    const DaySet weekend = DaySet().Workweek();
    EXPECT_EQ(weekend.OutsideDaysAfter(Day(9999, 12, 31), 1), std::nullopt);
    EXPECT_EQ(weekend.OutsideDaysAfter(Day(1, 1, 1), -1), std::nullopt);
    EXPECT_EQ(weekend.OutsideDaysAfter(Day(2024, 1, 1), 3700000), std::nullopt);
}

TEST(AddToDate, CountsBusinessDaysAfterTheCalendarDays) {
    // Friday 2024-01-05 plus a day is Saturday; a business day on is Monday.
    EXPECT_EQ(AddToDate({2024, 1, 5}, {.days = 1, .businessDays = 1}), (CivilDate{2024, 1, 8}));
    EXPECT_EQ(AddToDate({2024, 1, 31}, {.months = 1, .businessDays = -1}),
              (CivilDate{2024, 2, 28}));
    const DaySet holidays = Holidays().Workweek();
    EXPECT_EQ(AddToDate({2024, 12, 24}, {.businessDays = 1}, &holidays), (CivilDate{2024, 12, 30}));
}

TEST(MomentRun, TakesEachElementFromTheStartAsOneShift) {
    const ShownZone utc = ShownZone::Utc();
    const Instant start{DaysFromCivil(2024, 1, 31) * kSecondsPerDay + 3600, 5};
    const MomentRun monthly(start, Shift{1, 0, 0}, utc, nullptr);
    const int expected[][2] = {{1, 31}, {2, 29}, {3, 31}, {4, 30}, {5, 31}};
    for (int k = 0; k < 5; ++k) {
        const std::optional<Instant> element = monthly.At(k);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->seconds,
                  DaysFromCivil(2024, expected[k][0], expected[k][1]) * kSecondsPerDay + 3600);
        EXPECT_EQ(element->nanosecond, 5);
    }
    EXPECT_EQ(monthly.Direction(), 1);
    EXPECT_EQ(MomentRun(start, Shift{0, -1, 0}, utc, nullptr).Direction(), -1);
    EXPECT_EQ(MomentRun(start, Shift{0, 1, -86400}, utc, nullptr).Direction(), 0);
    EXPECT_EQ(MomentRun(start, Shift{0, 1, 0}, utc, nullptr).At(3000000), std::nullopt);
    // A step past the calendar's end still moves: a run of the start alone.
    const Instant last{DaysFromCivil(9999, 12, 31) * kSecondsPerDay, 0};
    EXPECT_EQ(MomentRun(last, Shift{0, 1, 0}, utc, nullptr).Direction(), 1);
    EXPECT_EQ(MomentRun(last, Shift{0, -1, 0}, utc, nullptr).Direction(), -1);
    const Instant first{DaysFromCivil(1, 1, 1) * kSecondsPerDay, 0};
    EXPECT_EQ(MomentRun(first, Shift{0, -1, 0}, utc, nullptr).Direction(), -1);
}

TEST(MomentRun, WorksOutDaysInADatabaseZoneAsShiftByDoes) {
    const std::optional<zone::TimeZone> rules = zone::FindTimeZone("Europe/Berlin");
    ASSERT_TRUE(rules);
    const ShownZone berlin = ShownZone::Named(*rules);
    // 02:30 on the day before the clocks go forward, and daily for a year.
    const Instant start{DaysFromCivil(2024, 3, 30) * kSecondsPerDay + 3600 + 1800, 0};
    for (const Shift step : {Shift{0, 1, 0}, Shift{0, -1, 0}, Shift{1, 0, 0}, Shift{0, 7, 0}}) {
        const MomentRun run(start, step, berlin, nullptr);
        for (std::int64_t k = 0; k < 400; ++k) {
            const std::optional<Shift> shift = TimesShift(step, k);
            ASSERT_TRUE(shift);
            const std::optional<Instant> expected = ShiftBy(start, *shift, berlin.Offsets());
            const std::optional<Instant> element = run.At(k);
            ASSERT_EQ(element.has_value(), expected.has_value()) << k;
            if (element) {
                EXPECT_EQ(element->seconds, expected->seconds) << k;
            }
        }
    }
}

// Daily and weekly runs from every three quarters of an hour of a day, a
// year long, in zones whose changes come at midnight (Sao Paulo's old ones),
// by half an hour (Lord Howe), skip a day (Apia) or come and go within weeks
// (Casablanca), as database zones and as the local zone with their rules
// attached: each element the one ShiftBy finds, also where one lies within
// hours of a change.
TEST(MomentRun, WorksOutDaysNearChangesAsShiftByDoes) {
    const struct {
        const char* name;
        int year, month, day;
    } zones[] = {{"America/Sao_Paulo", 2018, 10, 1},
                 {"Australia/Lord_Howe", 2024, 3, 1},
                 {"Pacific/Apia", 2011, 12, 1},
                 {"Africa/Casablanca", 2023, 3, 1},
                 {"America/New_York", 2090, 1, 1}};
    for (const auto& z : zones) {
        const std::optional<zone::TimeZone> rules = zone::FindTimeZone(z.name);
        ASSERT_TRUE(rules) << z.name;
        for (const ShownZone& zone : {ShownZone::Named(*rules), ShownZone::Local(*rules)}) {
            for (int minutes = 0; minutes < 24 * 60; minutes += 45) {
                const Instant start{DaysFromCivil(z.year, z.month, z.day) * kSecondsPerDay +
                                        minutes * 60 - *zone.OffsetAt(0),
                                    0};
                for (const Shift step : {Shift{0, 1, 0}, Shift{0, 7, 0}}) {
                    const MomentRun run(start, step, zone, nullptr);
                    for (std::int64_t k = 0; k < 366; k += step.days) {
                        const std::optional<Shift> shift = TimesShift(step, k / step.days);
                        ASSERT_TRUE(shift);
                        const std::optional<Instant> expected =
                            ShiftBy(start, *shift, zone.Offsets());
                        const std::optional<Instant> element = run.At(k / step.days);
                        ASSERT_EQ(element.has_value(), expected.has_value()) << z.name << ' ' << k;
                        if (element) {
                            EXPECT_EQ(element->seconds, expected->seconds) << z.name << ' ' << k;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace brezzet::moment
