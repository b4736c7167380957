// The span between two moments (-span:), as TC39 Temporal's ZonedDateTime
// until() and since() compute it in a zone: whole years, months and days of
// the zone's calendar, then the elapsed time that remains; besides, the
// whole calendar days and the elapsed time itself. Pure functions over a
// zone's offsets.
#pragma once

#include <cstdint>
#include <optional>

#include "moment/date_arithmetic.h"
#include "moment/day_set.h"
#include "moment/instant.h"
#include "text/utf.h"

namespace brezzet::moment {

// A span. The parts are without sign; sign is -1, 0 or 1.
struct Span {
    int sign = 0;
    // Balanced with years as the largest unit: calendar years, months and
    // days, then the elapsed time that remains in hours down to nanoseconds
    // (hours not wrapped at 24: the rest can pass a day where the clocks
    // go back, as 02:30 to 02:15 of the next day, the second time).
    std::int64_t years = 0, months = 0, days = 0;
    std::int64_t hours = 0;
    int minutes = 0, seconds = 0;
    int milliseconds = 0, microseconds = 0, nanoseconds = 0;
    // With days as the largest unit: the whole calendar days (a day of 23
    // or 25 hours counts as one).
    std::int64_t wholeDays = 0;
    // The elapsed time: whole seconds and the nanoseconds beyond them.
    std::int64_t elapsedSeconds = 0;
    int elapsedNanoseconds = 0;
    // The business days from the first moment's date to the second's, with
    // the span's sign (SpanUntil and SpanSince leave it 0; the command counts
    // them against its workweek: BusinessDaysBetween).
    std::int64_t businessDays = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

// from.until(to, { largestUnit: "years" }) with both moments on the zone's
// wall clock:
// 1. moments on the same calendar date differ by their elapsed time alone;
// 2. otherwise the date part runs from the first moment's date to the last
//    date on which the first moment's time of day (resolved as Temporal's
//    "compatible" does: a time shown twice is the earlier, a skipped one
//    moves on by the skip) is not beyond the second moment, and the
//    elapsed time from there is the rest;
// 3. the date part counts years while the first date's month and day, so
//    many years on, do not pass the other date; then months the same way,
//    the day of the month compared as it stands (January 31 plus a month
//    is not reached before March); then the days from the first date plus
//    those months, its day made the month's last where the month is
//    shorter.
// So 2024-01-31 until 2024-03-01 is 1 month 1 day, until 2024-02-29 is 29
// days, and 2024-03-31 until 2024-02-29 is -1 month. Where the zone knows no
// offset, UTC's is taken, as the stamp's reading of the local zone does.
Span SpanUntil(Instant from, Instant to, const ZoneOffsetAt& offsetAt);

// from.since(to, { largestUnit: "years" }): from.until(to) with the sign
// turned (not to.until(from), which differs at the ends of months).
Span SpanSince(Instant from, Instant to, const ZoneOffsetAt& offsetAt);

// The business days D with from < D <= to, of day numbers, against the
// workweek: negative, those with to < D <= from, when to comes first. So
// from plus that many business days is to, when both are business days.
std::int64_t BusinessDaysBetween(std::int64_t fromDay, std::int64_t toDay, const DaySet& workweek);

// The span as Temporal's Duration.prototype.toString() writes it: "P1M1D",
// "-PT1H30M", "PT1.5S", "PT0S" (the fraction with its trailing zeros cut).
String SpanText(const Span& span);

// What a relative text ("yesterday", "in 3 hours") says of a moment against
// a reference: a unit and a signed count, negative when the moment is
// earlier.
enum class RelativeUnit : std::uint8_t { kYear, kMonth, kWeek, kDay, kHour, kMinute, kSecond };
struct RelativeAmount {
    std::int64_t count = 0;
    RelativeUnit unit = RelativeUnit::kSecond;
    friend bool operator==(const RelativeAmount&, const RelativeAmount&) = default;
};

// The amount of the moment against the reference:
// 1. under 24 hours of elapsed time apart: whole hours, else whole minutes,
//    else whole seconds of it, each cut towards zero (0 seconds under one);
// 2. otherwise from the two dates on the zone's wall clock alone, as
//    Temporal's PlainDate until() with years as the largest unit counts from
//    the reference's date: the years when there are any, else the months,
//    else the weeks when 7 days or more (the days / 7 cut towards zero),
//    else the days. A moment on the day before the reference's date is one
//    day back whatever the hours.
RelativeAmount RelativeAmountOf(Instant moment, Instant reference, const ZoneOffsetAt& offsetAt);
// The same with the two dates on the zone's wall clock given.
RelativeAmount RelativeAmountOf(Instant moment, const CivilDate& momentDate, Instant reference,
                                const CivilDate& referenceDate);
// Its two steps: 1., none where the moments lie a day or more apart; and 2.,
// which the dates alone decide (a run of moments on one date asks it once).
std::optional<RelativeAmount> ElapsedRelativeAmount(Instant moment, Instant reference);
RelativeAmount CalendarRelativeAmount(const CivilDate& momentDate, const CivilDate& referenceDate);

} // namespace brezzet::moment
