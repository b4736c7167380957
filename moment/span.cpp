#include "moment/span.h"

#include <algorithm>
#include <cstdlib>

#include "moment/date_arithmetic.h"
#include "moment/wall_time.h"

namespace brezzet::moment {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;
constexpr std::int64_t kNanosecondsPerHour = 3600 * kNanosecondsPerSecond;

constexpr int SignOf(std::int64_t n) {
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

// The zone's offset, UTC's where it knows none (or one of a day or more).
int OffsetOrZero(const ZoneOffsetAt& offsetAt, std::int64_t seconds) {
    std::optional<int> offset = offsetAt(seconds);
    if (!offset || *offset <= -kSecondsPerDay || *offset >= kSecondsPerDay) return 0;
    return *offset;
}

// A moment on the wall clock: the day (counted from 1970-01-01) and the
// nanoseconds into it.
struct WallDay {
    std::int64_t day = 0;
    std::int64_t nanosecond = 0;
};

WallDay WallDayOf(Instant instant, const ZoneOffsetAt& offsetAt) {
    std::int64_t wall = instant.seconds + OffsetOrZero(offsetAt, instant.seconds);
    std::int64_t day = FloorDiv(wall, kSecondsPerDay);
    return {day, (wall - day * kSecondsPerDay) * kNanosecondsPerSecond + instant.nanosecond};
}

// The moment the wall clock shows at the day and time: of two, the earlier;
// a skipped time moved on by the skip.
Instant MomentOn(WallDay wall, const ZoneOffsetAt& offsetAt) {
    std::int64_t asUtc = wall.day * kSecondsPerDay + wall.nanosecond / kNanosecondsPerSecond;
    ZoneOffsetAt offsets = [&offsetAt](std::int64_t seconds) {
        return std::optional<int>(OffsetOrZero(offsetAt, seconds));
    };
    std::optional<std::int64_t> seconds =
        ResolveWallTime(CivilFromSeconds(asUtc), offsets, std::nullopt);
    // Only a zone of many changes in a day can leave a skip unresolved.
    if (!seconds) seconds = asUtc - OffsetOrZero(offsetAt, asUtc);
    return {*seconds, int(wall.nanosecond % kNanosecondsPerSecond)};
}

// Elapsed nanoseconds from a to b, for moments days apart at most.
std::int64_t NanosecondsBetween(Instant a, Instant b) {
    return (b.seconds - a.seconds) * kNanosecondsPerSecond + (b.nanosecond - a.nanosecond);
}

// Whether the date, its day as it stands (perhaps past the month's end),
// lies beyond the target in the direction of sign.
bool Surpasses(int sign, const YearMonth& month, int day, const CivilDate& target) {
    if (month.year != target.year) return sign * SignOf(month.year - target.year) > 0;
    if (month.month != target.month) return sign * (month.month - target.month) > 0;
    return sign * (day - target.day) > 0;
}

struct DateSpan {
    std::int64_t years = 0, months = 0, days = 0;
};

// The years, months and days from one date to another, each with the sign
// of the direction.
DateSpan DateUntil(const CivilDate& one, const CivilDate& two, int sign) {
    DateSpan span;
    const YearMonth first{one.year, one.month};
    // Every year count short of the difference of the years by one lies
    // before the other date: the search starts there.
    std::int64_t candidate = two.year - one.year;
    if (candidate != 0) candidate -= sign;
    while (!Surpasses(sign, MonthsAfter(first, candidate * 12), one.day, two)) {
        span.years = candidate;
        candidate += sign;
    }
    for (candidate = sign;; candidate += sign) {
        if (Surpasses(sign, MonthsAfter(first, span.years * 12 + candidate), one.day, two)) break;
        span.months = candidate;
    }
    span.days = DayNumberOf(two) - DayNumberOf(AddMonths(one, span.years * 12 + span.months));
    return span;
}

void AppendNumber(String& text, std::int64_t n) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0)
        text += digits[--count];
}

} // namespace

Span SpanUntil(Instant from, Instant to, const ZoneOffsetAt& offsetAt) {
    Span span;
    span.sign = to.seconds != from.seconds ? SignOf(to.seconds - from.seconds)
                                           : SignOf(to.nanosecond - from.nanosecond);
    if (span.sign == 0) return span;
    const bool later = span.sign > 0;

    // The elapsed time, without sign.
    const Instant& first = later ? from : to;
    const Instant& last = later ? to : from;
    span.elapsedSeconds = last.seconds - first.seconds;
    span.elapsedNanoseconds = last.nanosecond - first.nanosecond;
    if (span.elapsedNanoseconds < 0) {
        span.elapsedNanoseconds += int(kNanosecondsPerSecond);
        --span.elapsedSeconds;
    }

    const WallDay start = WallDayOf(from, offsetAt);
    const WallDay end = WallDayOf(to, offsetAt);
    std::int64_t intermediateDay = start.day;
    std::int64_t rest = 0; // elapsed nanoseconds after the date part
    if (start.day == end.day) {
        rest = NanosecondsBetween(from, to);
    } else {
        // The last day, counted back from the other moment's date, on which
        // the first moment's time of day does not lie beyond the other
        // moment. A day may need to be skipped where the clocks went back
        // over the time of day, or two where they skipped it.
        const int sign = span.sign;
        const int maxCorrection = sign > 0 ? 2 : 1;
        int correction = SignOf(end.nanosecond - start.nanosecond) == -sign ? 1 : 0;
        for (; correction <= maxCorrection; ++correction) {
            intermediateDay = end.day - correction * sign;
            rest = NanosecondsBetween(MomentOn({intermediateDay, start.nanosecond}, offsetAt), to);
            if (SignOf(rest) != -sign) break;
        }
        if (SignOf(intermediateDay - start.day) == -sign) {
            // Where the clocks go back by more than the moments lie apart,
            // the other moment's date can lie on the far side of the first
            // one's: no whole day lies between them in the span's direction,
            // and the span is the elapsed time alone, as for moments of one
            // date (a date part against the time's sign is no duration).
            rest = NanosecondsBetween(from, to);
        } else {
            const DateSpan date =
                DateUntil(DateOfDayNumber(start.day), DateOfDayNumber(intermediateDay), sign);
            span.years = std::abs(date.years);
            span.months = std::abs(date.months);
            span.days = std::abs(date.days);
            span.wholeDays = std::abs(intermediateDay - start.day);
        }
    }
    rest = std::abs(rest);
    span.hours = rest / kNanosecondsPerHour;
    span.minutes = int(rest / (60 * kNanosecondsPerSecond) % 60);
    span.seconds = int(rest / kNanosecondsPerSecond % 60);
    span.milliseconds = int(rest / 1000000 % 1000);
    span.microseconds = int(rest / 1000 % 1000);
    span.nanoseconds = int(rest % 1000);
    return span;
}

Span SpanSince(Instant from, Instant to, const ZoneOffsetAt& offsetAt) {
    Span span = SpanUntil(from, to, offsetAt);
    span.sign = -span.sign;
    return span;
}

String SpanText(const Span& span) {
    String text = span.sign < 0 ? "-P" : "P";
    auto part = [](String& out, std::int64_t n, char unit) {
        if (n == 0) return;
        AppendNumber(out, n);
        out += unit;
    };
    part(text, span.years, 'Y');
    part(text, span.months, 'M');
    part(text, span.days, 'D');
    String time;
    part(time, span.hours, 'H');
    part(time, span.minutes, 'M');
    const int fraction = span.milliseconds * 1000000 + span.microseconds * 1000 + span.nanoseconds;
    const bool nothingLarger = span.years == 0 && span.months == 0 && span.days == 0 &&
                               span.hours == 0 && span.minutes == 0;
    if (span.seconds != 0 || fraction != 0 || nothingLarger) {
        AppendNumber(time, span.seconds);
        if (fraction != 0) {
            String digits;
            AppendNumber(digits, fraction);
            digits.insert(0, 9 - digits.size(), '0');
            digits.erase(digits.find_last_not_of('0') + 1);
            time += '.' + digits;
        }
        time += 'S';
    }
    if (!time.empty()) text += 'T' + time;
    return text;
}

RelativeAmount RelativeAmountOf(Instant moment, Instant reference, const ZoneOffsetAt& offsetAt) {
    return RelativeAmountOf(moment, DateOfDayNumber(WallDayOf(moment, offsetAt).day), reference,
                            DateOfDayNumber(WallDayOf(reference, offsetAt).day));
}

std::optional<RelativeAmount> ElapsedRelativeAmount(Instant moment, Instant reference) {
    // Only moments within a day and a second of each other can be under a
    // day apart (their nanoseconds fit 64 bits then).
    if (std::abs(moment.seconds - reference.seconds) > kSecondsPerDay + 1) return std::nullopt;
    const std::int64_t elapsed = NanosecondsBetween(reference, moment);
    if (std::abs(elapsed) >= 24 * kNanosecondsPerHour) return std::nullopt;
    const std::int64_t seconds = elapsed / kNanosecondsPerSecond;
    if (std::abs(seconds) >= 3600) return RelativeAmount{seconds / 3600, RelativeUnit::kHour};
    if (std::abs(seconds) >= 60) return RelativeAmount{seconds / 60, RelativeUnit::kMinute};
    return RelativeAmount{seconds, RelativeUnit::kSecond};
}

RelativeAmount CalendarRelativeAmount(const CivilDate& momentDate, const CivilDate& referenceDate) {
    const std::int64_t from = DayNumberOf(referenceDate), to = DayNumberOf(momentDate);
    const DateSpan date = DateUntil(referenceDate, momentDate, to < from ? -1 : 1);
    if (date.years != 0) return {date.years, RelativeUnit::kYear};
    if (date.months != 0) return {date.months, RelativeUnit::kMonth};
    if (std::abs(date.days) >= 7) return {date.days / 7, RelativeUnit::kWeek};
    return {date.days, RelativeUnit::kDay};
}

RelativeAmount RelativeAmountOf(Instant moment, const CivilDate& momentDate, Instant reference,
                                const CivilDate& referenceDate) {
    if (std::optional<RelativeAmount> near = ElapsedRelativeAmount(moment, reference)) return *near;
    return CalendarRelativeAmount(momentDate, referenceDate);
}

std::int64_t BusinessDaysBetween(std::int64_t fromDay, std::int64_t toDay, const DaySet& workweek) {
    return fromDay <= toDay ? workweek.CountOutside(fromDay, toDay)
                            : -workweek.CountOutside(toDay, fromDay);
}

} // namespace brezzet::moment
