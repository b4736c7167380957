// Calendar arithmetic on the proleptic Gregorian calendar: dates and times of
// day as written on a wall clock, their count of days and seconds from
// 1970-01-01, and the week-based fields of a date. No time zone is involved.
#pragma once

#include <cstdint>

#include "zone/calendar.h"

namespace brezzet::moment {

struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// The day arithmetic is the zone library's.
using zone::DaysFromCivil;
using zone::DaysInMonth;
using zone::FloorDiv;
using zone::FloorMod;
using zone::IsLeapYear;
using zone::kDaysBeforeEpoch;
using zone::kDaysPer400Years;
using zone::kSecondsPerDay;

// The first and the last second of the years 0001 to 9999, the years a stamp
// can show.
constexpr std::int64_t kFirstSecond = DaysFromCivil(1, 1, 1) * kSecondsPerDay;
constexpr std::int64_t kLastSecond = DaysFromCivil(10000, 1, 1) * kSecondsPerDay - 1;
static_assert(kFirstSecond == -62135596800 && kLastSecond == 253402300799);

// Seconds from 1970-01-01T00:00:00 to the civil time, read as UTC.
constexpr std::int64_t SecondsFromCivil(const CivilTime& c) {
    return DaysFromCivil(c.year, c.month, c.day) * kSecondsPerDay + c.hour * 3600 + c.minute * 60 +
           c.second;
}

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

} // namespace brezzet::moment
