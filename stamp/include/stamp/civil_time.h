// Calendar arithmetic on the proleptic Gregorian calendar: dates and times of
// day as written on a wall clock, their count of days and seconds from
// 1970-01-01, and the week-based fields of a date. No time zone is involved.
#pragma once

#include <cstdint>

namespace brezzet::stamp {

struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

constexpr std::int64_t kSecondsPerDay = 86400;
// The calendar repeats every 400 years, which hold 146097 days.
constexpr std::int64_t kDaysPer400Years = 146097;
// Days from 0000-03-01 (a cycle's first day, counting years from March) to
// 1970-01-01.
constexpr std::int64_t kDaysBeforeEpoch = 719468;

// a / b and a mod b rounded toward minus infinity (b > 0).
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// 28 to 31; 0 for a month outside 1 to 12.
constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the date (negative before it). Counting years from
// March on puts the leap day at the end of a year, so that a month's first
// day within the year follows from the month alone.
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    std::int64_t marchYear = std::int64_t(year) - (month <= 2 ? 1 : 0);
    std::int64_t cycle = FloorDiv(marchYear, 400);
    std::int64_t yearOfCycle = marchYear - cycle * 400;   // 0 to 399
    int marchMonth = (month + 9) % 12;                    // March 0 ... February 11
    int dayOfYear = (153 * marchMonth + 2) / 5 + day - 1; // 0 to 365
    std::int64_t dayOfCycle = yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    return cycle * kDaysPer400Years + dayOfCycle - kDaysBeforeEpoch;
}

// The first and the last second of the years 0001 to 9999, the years a stamp
// can show.
constexpr std::int64_t kFirstSecond = DaysFromCivil(1, 1, 1) * kSecondsPerDay;
constexpr std::int64_t kLastSecond = DaysFromCivil(10000, 1, 1) * kSecondsPerDay - 1;
static_assert(kFirstSecond == -62135596800 && kLastSecond == 253402300799);

// Seconds from 1970-01-01T00:00:00 to the civil time, read as UTC.
std::int64_t SecondsFromCivil(const CivilTime& civil);

// The civil time, in UTC, of whole seconds from 1970-01-01T00:00:00.
CivilTime CivilFromSeconds(std::int64_t seconds);

// The week-based fields of a date: the ISO 8601 week-based year, week (1 to
// 53) and weekday (1 Monday to 7 Sunday); the weekday counted from Sunday (0
// to 6) and the day of the year (1 to 366).
struct WeekFields {
    int isoYear = 0, isoWeek = 0, isoWeekday = 0;
    int weekdayFromSunday = 0;
    int dayOfYear = 0;
};
WeekFields WeekFieldsOf(int year, int month, int day);

} // namespace brezzet::stamp
