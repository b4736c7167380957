#include "moment/relative_moment.h"

#include "moment/date_arithmetic.h"
#include "moment/remembered_offsets.h"
#include "moment/wall_time.h"

namespace brezzet::moment {

namespace {

// 1 Monday to 7 Sunday; 1970-01-01 was a Thursday.
int IsoWeekdayOf(std::int64_t dayNumber) {
    return int(FloorMod(dayNumber + 3, 7)) + 1;
}

// The day number the rule names from the day number.
std::int64_t WeekdayDay(std::int64_t day, const RelativeMoment& r) {
    const int today = IsoWeekdayOf(day);
    switch (r.rule) {
    case WeekdayRule::kNone: return day;
    case WeekdayRule::kOnOrAfter: return day + (r.weekday - today + 7) % 7;
    case WeekdayRule::kAfter: return day + (r.weekday - today + 6) % 7 + 1 + 7 * (r.count - 1);
    case WeekdayRule::kBefore: return day - ((today - r.weekday + 6) % 7 + 1) - 7 * (r.count - 1);
    case WeekdayRule::kOfWeek: return day - (today - 1) + 7 * r.count + (r.weekday - 1);
    }
    return day;
}

// The moment the weekday rule and the time of the relative moment name from
// the day whose wall clock is given.
std::optional<Instant> OnDayOf(const RelativeMoment& relative, const CivilTime& day,
                               const ZoneOffsetAt& offsetAt) {
    // Counts of weeks beyond the calendar's years would overflow below.
    if (relative.count < -1000000 || relative.count > 1000000) return std::nullopt;
    const CivilDate date = DateOfDayNumber(WeekdayDay(DayNumberOf(DateOf(day)), relative));
    if (date.year < 1 || date.year > 9999) return std::nullopt;
    const int second = relative.secondOfDay.value_or(0);
    const CivilTime civil{date.year,     date.month,       date.day,
                          second / 3600, second / 60 % 60, second % 60};
    // A day's first instant is where its clocks start, after a skip over
    // midnight, as -start:day has it; a time written moves on by a skip.
    const std::optional<std::int64_t> seconds = ResolveWallTime(
        civil, offsetAt, std::nullopt,
        relative.secondOfDay ? SkippedTime::kMovedOnBySkip : SkippedTime::kEndOfSkip);
    if (!seconds) return std::nullopt;
    return Instant{*seconds, 0};
}

} // namespace

std::optional<Instant> ResolveRelative(const RelativeMoment& relative, Instant clock,
                                       const ZoneOffsetAt& zoneOffsetAt) {
    RememberedOffsets remembered(zoneOffsetAt);
    const ZoneOffsetAt offsetAt = remembered.Offsets();
    const bool rest = relative.rule != WeekdayRule::kNone || relative.secondOfDay;
    // A weekday or a time from today ("next friday", "yesterday 14:30")
    // needs the day's wall clock; with no amounts, that is the clock's.
    if (rest && relative.amounts == Shift{}) {
        const std::optional<WallClock> wall = WallClockAt(clock.seconds, offsetAt);
        if (!wall) return std::nullopt;
        return OnDayOf(relative, wall->civil, offsetAt);
    }
    std::optional<Instant> moved = ShiftBy(clock, relative.amounts, offsetAt);
    if (!moved || !rest) return moved;
    const std::optional<WallClock> wall = WallClockAt(moved->seconds, offsetAt);
    if (!wall) return std::nullopt;
    return OnDayOf(relative, wall->civil, offsetAt);
}

} // namespace brezzet::moment
