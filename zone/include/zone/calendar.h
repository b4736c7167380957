// Days of the proleptic Gregorian calendar, counted from 1970-01-01: the few
// computations the zone rules need, which the stamp's calendar uses too.
#pragma once

#include <cstdint>

namespace brezzet::zone {

constexpr std::int64_t kSecondsPerDay = 86400;
// The calendar repeats every 400 years (146097 days, a whole number of weeks).
constexpr std::int64_t kDaysPer400Years = 146097;
// Days from 0000-03-01 (a cycle's first day, counting years from March) to
// 1970-01-01.
constexpr std::int64_t kDaysBeforeEpoch = 719468;
constexpr std::int64_t kSecondsPer400Years = kDaysPer400Years * kSecondsPerDay;

// a / b and a mod b rounded toward minus infinity (b > 0).
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    // Not a - FloorDiv(a, b) * b: the product overflows near the ends of int64.
    return a % b < 0 ? a % b + b : a % b;
}

constexpr bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// 28 to 31; 0 for a month outside 1 to 12.
constexpr int DaysInMonth(std::int64_t year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the date. Years are counted from March, which puts
// the leap day at the end of a year, so that a month's first day within the
// year follows from the month alone.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    std::int64_t marchYear = year - (month <= 2 ? 1 : 0);
    std::int64_t cycle = FloorDiv(marchYear, 400);
    std::int64_t yearOfCycle = marchYear - cycle * 400; // 0 to 399
    int dayOfYear = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
    std::int64_t dayOfCycle = yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    return cycle * kDaysPer400Years + dayOfCycle - kDaysBeforeEpoch;
}

// The year of the day that lies days after 1970-01-01.
constexpr std::int64_t YearOfDay(std::int64_t days) {
    std::int64_t shifted = days + kDaysBeforeEpoch;
    std::int64_t cycle = FloorDiv(shifted, kDaysPer400Years);
    std::int64_t dayOfCycle = shifted - cycle * kDaysPer400Years; // 0 to 146096
    std::int64_t yearOfCycle =
        (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
    std::int64_t dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
    int marchMonth = int((5 * dayOfYear + 2) / 153); // March 0 ... February 11
    return cycle * 400 + yearOfCycle + (marchMonth >= 10 ? 1 : 0);
}

// 0 Sunday to 6 Saturday (1970-01-01 was a Thursday).
constexpr int WeekdayOfDay(std::int64_t days) {
    return int(FloorMod(days + 4, 7));
}

static_assert(DaysFromCivil(1970, 1, 1) == 0 && DaysFromCivil(2000, 3, 1) == 11017);
static_assert(YearOfDay(-1) == 1969 && YearOfDay(0) == 1970 && YearOfDay(11016) == 2000);

} // namespace brezzet::zone
