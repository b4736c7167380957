#include "moment/run.h"

#include <algorithm>

#include "moment/date_arithmetic.h"
#include "moment/wall_time.h"

namespace brezzet::moment {

namespace {

bool Times(std::int64_t amount, std::int64_t k, std::int64_t& out) {
    return !__builtin_mul_overflow(amount, k, &out);
}

// How far apart the rules' offsets lie at most. A moment that lies further
// inside its state's span than that is the only one that shows its wall
// clock: another moment showing it would lie within that distance, inside
// the span, in the same state.
std::int64_t OffsetSpread(const zone::TimeZone& zone) {
    const zone::detail::ZoneRules& rules = zone.Rules();
    int low = rules.types[0].utcOffset, high = low;
    const auto take = [&](const zone::ZoneState& state) {
        low = std::min(low, state.utcOffset);
        high = std::max(high, state.utcOffset);
    };
    for (const zone::ZoneState& type : rules.types)
        take(type);
    if (rules.after) {
        take(rules.after->standard);
        if (rules.after->hasDst) take(rules.after->daylight);
    }
    return std::int64_t(high) - low;
}

} // namespace

std::optional<Shift> TimesShift(const Shift& step, std::int64_t k) {
    Shift shift;
    std::int64_t nanoseconds = 0;
    if (!Times(step.months, k, shift.months) || !Times(step.days, k, shift.days) ||
        !Times(step.seconds, k, shift.seconds) ||
        !Times(step.businessDays, k, shift.businessDays) ||
        !Times(step.nanoseconds, k, nanoseconds))
        return std::nullopt;
    // The fraction's whole seconds join the seconds (both of one sign), the
    // rest stays below a second.
    constexpr std::int64_t kPerSecond = 1000000000;
    if (__builtin_add_overflow(shift.seconds, nanoseconds / kPerSecond, &shift.seconds))
        return std::nullopt;
    shift.nanoseconds = nanoseconds % kPerSecond;
    return shift;
}

MomentRun::MomentRun(Instant start, const Shift& step, const ShownZone& zone,
                     const DaySet* workweek)
    : start_(start), step_(step), zone_(zone), offsetAt_(zone.Offsets()), workweek_(workweek) {
    if (step.seconds == 0 && step.nanoseconds == 0 && (zone.IsUtc() || zone.StateRules()))
        if (const std::optional<WallClock> wall = WallClockAt(start.seconds, offsetAt_))
            startWall_ = wall->civil;
    if (zone.StateRules()) spread_ = OffsetSpread(*zone.StateRules());
}

std::optional<Instant> MomentRun::Quick(const Shift& shift) const {
    std::int64_t asUtc = 0;
    if (shift.months == 0 && shift.businessDays == 0) {
        // Calendar days alone: the day number moves, the time of day stays.
        constexpr std::int64_t kFirstDay = DaysFromCivil(1, 1, 1);
        constexpr std::int64_t kLastDay = DaysFromCivil(9999, 12, 31);
        const std::int64_t day = DayNumberOf(DateOf(*startWall_));
        if (shift.days < kFirstDay - day || shift.days > kLastDay - day) return std::nullopt;
        asUtc = SecondsFromCivil(*startWall_) + shift.days * kSecondsPerDay;
    } else {
        const std::optional<CivilDate> date = AddToDate(
            DateOf(*startWall_),
            {.months = shift.months, .days = shift.days, .businessDays = shift.businessDays},
            workweek_);
        if (!date) return std::nullopt;
        asUtc = SecondsFromCivil(OnDate(*startWall_, *date));
    }
    if (zone_.IsUtc()) return Instant{asUtc, start_.nanosecond};
    for (int tries = 0; tries < 2; ++tries) {
        if (span_.state) {
            const std::int64_t seconds = asUtc - span_.state->utcOffset;
            if (seconds - spread_ >= span_.begin && seconds + spread_ < span_.end)
                return Instant{seconds, start_.nanosecond};
        }
        span_ = zone_.StateRules()->SpanAt(asUtc - (span_.state ? span_.state->utcOffset : 0));
    }
    return std::nullopt;
}

std::optional<Instant> MomentRun::At(std::int64_t k) const {
    if (k == 0) return start_;
    const std::optional<Shift> shift = TimesShift(step_, k);
    if (!shift) return std::nullopt;
    if (startWall_)
        if (const std::optional<Instant> quick = Quick(*shift)) return quick;
    return ShiftBy(start_, *shift, offsetAt_, workweek_);
}

int MomentRun::Direction() const {
    const std::optional<Instant> next = At(1);
    if (!next) {
        // A step that leaves the years 1 to 9999 at once still moves: the
        // run is its first element alone, the way the step points (the
        // other way lies the element before it, when there is one).
        const std::optional<Instant> before = At(-1);
        if (!before) return 1;
        if (before->seconds != start_.seconds) return before->seconds < start_.seconds ? 1 : -1;
        return before->nanosecond <= start_.nanosecond ? 1 : -1;
    }
    if (next->seconds != start_.seconds) return next->seconds < start_.seconds ? -1 : 1;
    if (next->nanosecond != start_.nanosecond) return next->nanosecond < start_.nanosecond ? -1 : 1;
    return 0;
}

} // namespace brezzet::moment
