// Spans: the first bytes choose a zone (a fixed offset, or one that changes
// its offset twice a year at any moment of the day, by any amount up to a day
// either way, each offset staying two days or more) and two moments of the
// years 1 to 9999 with their fractions, the second often near the first.
// - the span's sign is the order of the moments and its elapsed time their
//   distance; since() is until() with the sign turned;
// - its parts are in range (months below 12, days below 31, minutes and
//   seconds below 60) and its whole days are its calendar days at least;
// - in a zone of one offset, the span added back to the first moment as
//   -shift: adds (months, then days on the calendar, then elapsed time) and
//   its fraction give the second moment exactly;
// - the ISO 8601 text begins with "-P" exactly for a negative span and is
//   "PT0S" exactly for equal moments.
#include <cstdint>
#include <string>

#include "moment/shift.h"
#include "moment/span.h"
#include "moment/wall_time.h"
#include "yearly_zone.h"

namespace brezzet {
namespace {

using moment::Instant;

using fuzzing::Check;
using fuzzing::kFirstSecond;
using fuzzing::kLastSecond;
using fuzzing::kYear;
using fuzzing::Take;
using fuzzing::Zone;

bool InYears(std::int64_t seconds, const Zone& zone) {
    return moment::WallClockAt(seconds, zone).has_value();
}

void CheckSpan(Instant from, Instant to, const Zone& zone) {
    const moment::Span span = moment::SpanUntil(from, to, zone);
    const int order = to.seconds != from.seconds ? (to.seconds > from.seconds ? 1 : -1)
                      : to.nanosecond != from.nanosecond
                          ? (to.nanosecond > from.nanosecond ? 1 : -1)
                          : 0;
    Check(span.sign == order);
    const Instant& first = order >= 0 ? from : to;
    const Instant& last = order >= 0 ? to : from;
    const int borrow = last.nanosecond < first.nanosecond ? 1 : 0;
    Check(span.elapsedSeconds == last.seconds - first.seconds - borrow);
    Check(span.elapsedNanoseconds == last.nanosecond - first.nanosecond + borrow * 1000000000);

    Check(span.years >= 0 && span.years < 10000 && span.months >= 0 && span.months < 12);
    Check(span.days >= 0 && span.days < 31 && span.hours >= 0);
    Check(span.minutes >= 0 && span.minutes < 60 && span.seconds >= 0 && span.seconds < 60);
    Check(span.milliseconds >= 0 && span.milliseconds < 1000 && span.microseconds >= 0 &&
          span.microseconds < 1000 && span.nanoseconds >= 0 && span.nanoseconds < 1000);
    Check(span.wholeDays >= span.years * 365 + span.months * 28 + span.days);
    // The rest after the calendar days is elapsed time of a day or two at most.
    Check(span.hours < 72);

    moment::Span since = moment::SpanSince(from, to, zone);
    Check(since.sign == -span.sign);
    since.sign = span.sign;
    Check(since == span);

    const String text = moment::SpanText(span);
    Check((text.rfind("-P", 0) == 0) == (span.sign < 0));
    Check((text == "PT0S") == (span.sign == 0));

    if (zone.dst != 0) return;
    // One offset: the span added back lands on the other moment.
    moment::Shift shift;
    shift.months = span.sign * (span.years * 12 + span.months);
    shift.days = span.sign * span.days;
    shift.seconds = span.sign * (span.hours * 3600 + span.minutes * 60 + span.seconds);
    std::optional<Instant> back = moment::ShiftBy(from, shift, zone);
    Check(back.has_value());
    std::int64_t fraction = span.sign * (std::int64_t(span.milliseconds) * 1000000 +
                                         span.microseconds * 1000 + span.nanoseconds);
    std::int64_t nanosecond = back->nanosecond + fraction;
    std::int64_t seconds = back->seconds + moment::FloorDiv(nanosecond, 1000000000);
    Check(seconds == to.seconds && moment::FloorMod(nanosecond, 1000000000) == to.nanosecond);
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    const Zone zone = fuzzing::TakeZone(data, size);
    Instant from, to;
    from.seconds = kFirstSecond +
                   std::int64_t(Take(data, size, 5) % std::uint64_t(kLastSecond - kFirstSecond));
    from.nanosecond = int(Take(data, size, 4) % 1000000000);
    // The other moment anywhere, or within about a hundred days, or a few
    // seconds away.
    const std::uint64_t near = Take(data, size, 1) % 3;
    const std::uint64_t distance = Take(data, size, 5);
    if (near == 0) {
        to.seconds =
            kFirstSecond + std::int64_t(distance % std::uint64_t(kLastSecond - kFirstSecond));
    } else {
        const std::int64_t reach = near == 1 ? 100 * moment::kSecondsPerDay : 8;
        to.seconds = from.seconds + std::int64_t(distance % std::uint64_t(2 * reach + 1)) - reach;
    }
    to.nanosecond = int(Take(data, size, 4) % 1000000000);
    if (!InYears(from.seconds, zone) || !InYears(to.seconds, zone)) return 0;
    CheckSpan(from, to, zone);
    return 0;
}
