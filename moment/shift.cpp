#include "moment/shift.h"

#include "moment/wall_time.h"

namespace brezzet::moment {

namespace {

// Sums beyond these cannot keep a wall clock of the years 1 to 9999 in those
// years; they are refused before any arithmetic, which keeps it in range.
constexpr std::int64_t kMaxMonths = 12 * 10000;
constexpr std::int64_t kMaxDays = 366 * 10000;
constexpr std::int64_t kMaxSeconds = kMaxDays * kSecondsPerDay;

constexpr bool InYears(int year) {
    return year >= 1 && year <= 9999;
}

// Steps 1 and 2 on the civil time: the months, the day clamped to the end of
// the month, then the days. None when a step leaves the years 1 to 9999.
std::optional<CivilTime> AddMonthsAndDays(CivilTime c, std::int64_t months, std::int64_t days) {
    if (months < -kMaxMonths || months > kMaxMonths || days < -kMaxDays || days > kMaxDays)
        return std::nullopt;
    std::int64_t monthCount = std::int64_t(c.year) * 12 + (c.month - 1) + months;
    c.year = int(FloorDiv(monthCount, 12));
    c.month = int(FloorMod(monthCount, 12)) + 1;
    if (!InYears(c.year)) return std::nullopt;
    if (c.day > DaysInMonth(c.year, c.month)) c.day = DaysInMonth(c.year, c.month);
    CivilTime date =
        CivilFromSeconds((DaysFromCivil(c.year, c.month, c.day) + days) * kSecondsPerDay);
    if (!InYears(date.year)) return std::nullopt;
    c.year = date.year, c.month = date.month, c.day = date.day;
    return c;
}

} // namespace

std::optional<Instant> ShiftBy(Instant instant, const Shift& shift, const ZoneOffsetAt& offsetAt) {
    std::optional<WallClock> wall = WallClockAt(instant.seconds, offsetAt);
    if (!wall) return std::nullopt;
    std::int64_t seconds = instant.seconds;
    if (shift.months != 0 || shift.days != 0) {
        std::optional<CivilTime> moved = AddMonthsAndDays(wall->civil, shift.months, shift.days);
        if (!moved) return std::nullopt;
        std::optional<std::int64_t> resolved = ResolveWallTime(*moved, offsetAt, std::nullopt);
        if (!resolved || !WallClockAt(*resolved, offsetAt)) return std::nullopt;
        seconds = *resolved;
    }
    if (shift.seconds < -kMaxSeconds || shift.seconds > kMaxSeconds) return std::nullopt;
    seconds += shift.seconds;
    if (!WallClockAt(seconds, offsetAt)) return std::nullopt;
    return Instant{seconds, instant.nanosecond};
}

} // namespace brezzet::moment
