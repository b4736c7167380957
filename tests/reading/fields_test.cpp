// The one check of every reader's fields: ranges, the year a yearless date
// takes from the clock, a twelve-hour clock's hour in its day period, and a
// weekday that must be the date's.
#include <gtest/gtest.h>

#include "reading/fields.h"

namespace brezzet::reading {
namespace {

using moment::CivilTime;

// The clock of the cases: 2024-06-01 12:00:00 on the reading zone's wall.
ReadingContext Context(CivilTime clock = {2024, 6, 1, 12, 0, 0}) {
    ReadingContext context;
    context.clock = clock;
    return context;
}

Fields Date(int year, int month, int day) {
    Fields f;
    f.civil.year = year, f.civil.month = month, f.civil.day = day;
    return f;
}

struct ResolveCase {
    const char* name;
    Fields fields;
    std::optional<CivilTime> expected; // none: the fields name no moment
};

TEST(Resolve, ChecksEveryReadersFieldsAlike) {
    auto with = [](Fields f, auto change) {
        change(f);
        return f;
    };
    const ResolveCase cases[] = {
        {"a date alone is at midnight", Date(2024, 2, 29), CivilTime{2024, 2, 29, 0, 0, 0}},
        {"no such day", Date(2023, 2, 29), std::nullopt},
        {"a day beyond any month", Date(2024, 1, 32), std::nullopt},
        {"month 0", Date(2024, 0, 1), std::nullopt},
        {"month 13", Date(2024, 13, 1), std::nullopt},
        {"year 0", Date(0, 1, 1), std::nullopt},
        {"year 10000", Date(10000, 1, 1), std::nullopt},
        {"hour 24", with(Date(2024, 1, 15), [](Fields& f) { f.civil.hour = 24; }), std::nullopt},
        {"minute 60", with(Date(2024, 1, 15), [](Fields& f) { f.civil.minute = 60; }),
         std::nullopt},
        {"second 60", with(Date(2024, 1, 15), [](Fields& f) { f.civil.second = 60; }),
         std::nullopt},
        // A missing month or day is the first.
        {"a year alone", Date(2024, -1, -1), CivilTime{2024, 1, 1, 0, 0, 0}},
        // Without a year: the clock's, or the year before for a moment more
        // than a day after the clock.
        {"yearless, before the clock", Date(-1, 5, 20), CivilTime{2024, 5, 20, 0, 0, 0}},
        {"yearless, within a day after", with(Date(-1, 6, 2), [](Fields& f) { f.civil.hour = 12; }),
         CivilTime{2024, 6, 2, 12, 0, 0}},
        {"yearless, over a day after",
         with(Date(-1, 6, 2), [](Fields& f) { f.civil.hour = 12, f.civil.second = 1; }),
         CivilTime{2023, 6, 2, 12, 0, 1}},
        {"yearless 30 February", Date(-1, 2, 30), std::nullopt},
        // A twelve-hour clock's hour in its day period.
        {"12 am is midnight",
         with(Date(2024, 1, 15),
              [](Fields& f) { f.hour12 = 12, f.periodFrom = 0, f.periodBefore = 12; }),
         CivilTime{2024, 1, 15, 0, 0, 0}},
        {"12 pm is noon",
         with(Date(2024, 1, 15),
              [](Fields& f) { f.hour12 = 12, f.periodFrom = 12, f.periodBefore = 24; }),
         CivilTime{2024, 1, 15, 12, 0, 0}},
        {"9 pm",
         with(Date(2024, 1, 15),
              [](Fields& f) { f.hour12 = 9, f.periodFrom = 12, f.periodBefore = 24; }),
         CivilTime{2024, 1, 15, 21, 0, 0}},
        {"11 at night, a period across midnight",
         with(Date(2024, 1, 15),
              [](Fields& f) { f.hour12 = 11, f.periodFrom = 22, f.periodBefore = 4; }),
         CivilTime{2024, 1, 15, 23, 0, 0}},
        {"1 at night, a period across midnight",
         with(Date(2024, 1, 15),
              [](Fields& f) { f.hour12 = 1, f.periodFrom = 22, f.periodBefore = 4; }),
         CivilTime{2024, 1, 15, 1, 0, 0}},
        {"a twelve-hour clock without its period",
         with(Date(2024, 1, 15), [](Fields& f) { f.hour12 = 9; }), std::nullopt},
        {"hour 13 of a twelve-hour clock",
         with(Date(2024, 1, 15),
              [](Fields& f) { f.hour12 = 13, f.periodFrom = 0, f.periodBefore = 12; }),
         std::nullopt},
        {"hour 0 of a twelve-hour clock",
         with(Date(2024, 1, 15),
              [](Fields& f) { f.hour12 = 0, f.periodFrom = 0, f.periodBefore = 12; }),
         std::nullopt},
        // A weekday written must be the date's (2024-01-15 is a Monday).
        {"the date's weekday", with(Date(2024, 1, 15), [](Fields& f) { f.weekday = 1; }),
         CivilTime{2024, 1, 15, 0, 0, 0}},
        {"another weekday", with(Date(2024, 1, 15), [](Fields& f) { f.weekday = 2; }),
         std::nullopt},
        {"a yearless date's weekday picks no year",
         with(Date(-1, 1, 15), [](Fields& f) { f.weekday = 1; }), CivilTime{2024, 1, 15, 0, 0, 0}},
        {"a weekday beyond Saturday", with(Date(2024, 1, 15), [](Fields& f) { f.weekday = 7; }),
         std::nullopt},
    };
    for (const ResolveCase& c : cases) {
        std::optional<moment::MomentText> m = Resolve(c.fields, Context());
        ASSERT_EQ(m.has_value(), c.expected.has_value()) << c.name;
        if (m) {
            EXPECT_EQ(m->civil, *c.expected) << c.name;
        }
    }
}

TEST(Resolve, KeepsTheFractionAndTheOffset) {
    Fields f = Date(2024, 1, 15);
    f.nanosecond = 5;
    f.hasOffset = true;
    f.offsetSeconds = -3600;
    std::optional<moment::MomentText> m = Resolve(f, Context());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nanosecond, 5);
    EXPECT_TRUE(m->hasOffset);
    EXPECT_EQ(m->offsetSeconds, -3600);
}

TEST(Resolve, AnEpochMomentInTheYearsOneTo9999) {
    for (const auto& [seconds, reads] :
         {std::pair{std::int64_t{0}, true}, std::pair{moment::kFirstSecond, true},
          std::pair{moment::kLastSecond, true}, std::pair{moment::kFirstSecond - 1, false},
          std::pair{moment::kLastSecond + 1, false}}) {
        Fields f;
        f.fromEpoch = true;
        f.epochSeconds = seconds;
        std::optional<moment::MomentText> m = Resolve(f, Context());
        ASSERT_EQ(m.has_value(), reads) << seconds;
        if (m) {
            EXPECT_EQ(m->epochSeconds, seconds);
        }
    }
}

// The year a yearless date takes turns with the clock's year.
TEST(Resolve, AYearlessDateAtTheTurnOfTheYear) {
    const Fields december = Date(-1, 12, 31);
    EXPECT_EQ(Resolve(december, Context({2025, 1, 1, 0, 0, 0}))->civil.year, 2024);
    EXPECT_EQ(Resolve(december, Context({2024, 12, 30, 0, 0, 1}))->civil.year, 2024);
    EXPECT_EQ(Resolve(december, Context({2024, 12, 29, 23, 59, 59}))->civil.year, 2023);
    // The year before the first is none.
    EXPECT_FALSE(Resolve(december, Context({1, 6, 1, 0, 0, 0})));
}

} // namespace
} // namespace brezzet::reading
