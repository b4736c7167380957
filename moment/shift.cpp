#include "moment/shift.h"

#include "moment/date_arithmetic.h"
#include "moment/wall_time.h"

namespace brezzet::moment {

namespace {

// Seconds beyond these cannot keep a wall clock of the years 1 to 9999 in
// those years; they are refused before any arithmetic, which keeps it in
// range.
constexpr std::int64_t kMaxSeconds = 366 * 10000 * kSecondsPerDay;
constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

} // namespace

std::optional<Instant> ShiftBy(Instant instant, const Shift& shift, const ZoneOffsetAt& offsetAt,
                               const DaySet* workweek) {
    std::optional<WallClock> wall = WallClockAt(instant.seconds, offsetAt);
    if (!wall) return std::nullopt;
    std::int64_t seconds = instant.seconds;
    if (shift.months != 0 || shift.days != 0 || shift.businessDays != 0) {
        const std::optional<CivilDate> moved = AddToDate(
            DateOf(wall->civil),
            {.months = shift.months, .days = shift.days, .businessDays = shift.businessDays},
            workweek);
        if (!moved) return std::nullopt;
        std::optional<std::int64_t> resolved =
            ResolveWallTime(OnDate(wall->civil, *moved), offsetAt, std::nullopt);
        if (!resolved || !WallClockAt(*resolved, offsetAt)) return std::nullopt;
        seconds = *resolved;
    }
    if (shift.seconds < -kMaxSeconds || shift.seconds > kMaxSeconds ||
        shift.nanoseconds <= -kNanosecondsPerSecond || shift.nanoseconds >= kNanosecondsPerSecond)
        return std::nullopt;
    const std::int64_t checked = seconds; // its wall clock is within the calendar
    seconds += shift.seconds;
    std::int64_t nanosecond = instant.nanosecond + shift.nanoseconds;
    if (nanosecond < 0) nanosecond += kNanosecondsPerSecond, --seconds;
    if (nanosecond >= kNanosecondsPerSecond) nanosecond -= kNanosecondsPerSecond, ++seconds;
    // The zone is asked again only about a moment it has not shown yet.
    if (seconds != checked && !WallClockAt(seconds, offsetAt)) return std::nullopt;
    return Instant{seconds, int(nanosecond)};
}

} // namespace brezzet::moment
