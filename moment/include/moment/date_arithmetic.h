// Arithmetic on dates of the proleptic Gregorian calendar, in one written
// order, the order of Temporal's dateAdd: the years and months first, the day
// of the month kept within the month reached, then the weeks and days as
// calendar days, then business days. Every move of a date by calendar units goes through here:
// -shift:'s, the span's count of months and -start:'s way back to Monday.
// No time of day and no zone are involved.
#pragma once

#include <cstdint>
#include <optional>

#include "moment/civil_time.h"
#include "moment/day_set.h"

namespace brezzet::moment {

// A date: its year, month (1 to 12) and day of the month.
struct CivilDate {
    int year = 1970, month = 1, day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

constexpr CivilDate DateOf(const CivilTime& c) {
    return {c.year, c.month, c.day};
}

// The civil time on another date, its time of day kept.
constexpr CivilTime OnDate(CivilTime c, const CivilDate& date) {
    c.year = date.year, c.month = date.month, c.day = date.day;
    return c;
}

// Days from 1970-01-01 to the date, and back.
constexpr std::int64_t DayNumberOf(const CivilDate& date) {
    return DaysFromCivil(date.year, date.month, date.day);
}
CivilDate DateOfDayNumber(std::int64_t days);

// A month of a year.
struct YearMonth {
    int year = 1970, month = 1;
    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

// The month that lies `months` after the given one (before it when
// negative), twelve to a year. The year reached must fit an int.
constexpr YearMonth MonthsAfter(const YearMonth& from, std::int64_t months) {
    const std::int64_t count = std::int64_t(from.year) * 12 + (from.month - 1) + months;
    return {int(FloorDiv(count, 12)), int(FloorMod(count, 12)) + 1};
}

// The date `months` later (earlier when negative): the day of the month
// kept or, past the end of a shorter month, made its last day (01-31 plus a
// month is 02-29 or 02-28). The year reached must fit an int.
CivilDate AddMonths(const CivilDate& date, std::int64_t months);

// The date `days` calendar days later (earlier when negative). The date
// reached must lie within a few million years of 1970.
CivilDate AddDays(const CivilDate& date, std::int64_t days);

// What a date is moved by, each amount signed.
struct DateDuration {
    std::int64_t years = 0, months = 0; // twelve months to a year
    std::int64_t weeks = 0, days = 0;   // seven days to a week
    std::int64_t businessDays = 0;      // days outside the workweek's set
};

// The date moved by the duration, one step after the other:
// 1. the years and months, together as months, as AddMonths moves by them;
// 2. the weeks and days, together as calendar days, from the date that the
//    months reach;
// 3. the business days, from the date that the calendar days reach: the
//    n-th day after it (before it, for n < 0) that the workweek's set does
//    not hold (DaySet::OutsideDaysAfter; Saturday and Sunday without one),
//    so from a day of the set +1 is the next business day and -1 the one
//    before.
// None when the date, or the date that a step reaches, lies outside the years
// 1 to 9999: a step that leaves them ends the move, even where a later step
// would come back; none too for business days of a set that holds every
// weekday.
std::optional<CivilDate> AddToDate(const CivilDate& date, const DateDuration& duration,
                                   const DaySet* workweek = nullptr);

} // namespace brezzet::moment
