// The move of a moment (-shift:AMOUNTS): its reader, and its application on a
// zone's wall clock. The reader is pure text; the application asks the zone
// for nothing but its offsets.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "moment/day_set.h"
#include "moment/instant.h"

namespace brezzet::moment {

// What a -shift: text adds up to, each sum signed: months (twelve to a
// year), calendar days (seven to a week), business days and elapsed seconds
// (hours, minutes and seconds) with the nanoseconds of an ISO 8601 duration's
// fraction (below a second, of the seconds' sign).
struct Shift {
    std::int64_t months = 0;
    std::int64_t days = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t businessDays = 0;
    friend bool operator==(const Shift&, const Shift&) = default;
};

// Reads one or more groups, each a sign (+ or -; the first group may leave
// it out, meaning +) and one or more amounts N UNIT: N of 1 to 9 digits and
// UNIT one of y, mo, w, d, b (business days), h, min, s in any ASCII case ("m" alone is not a
// unit: it could mean months or minutes). The sign counts for every amount of
// its group: "-1d12h" is back a day and twelve hours, "+1mo-1d" forward a
// month and back a day. Nothing else may stand anywhere, not a blank: else
// none. None as well when a sum does not fit 64 bits, which takes a text of
// millions of amounts.
//
// Or an ISO 8601 duration as Temporal's Duration.from reads it: an optional
// sign, P, then years Y, months M, weeks W and days D, then T with hours H,
// minutes M and seconds S, each optional but in this order, at least one
// given, letters in any ASCII case; the last of the time's amounts may have
// a fraction of 1 to 9 digits after "." or "," ("PT1.5H" is an hour and a
// half). The sign counts for every amount: "-P1M2DT3H", "PT1.5S", "P1W".
std::optional<Shift> ReadShift(std::string_view text);

// The moment moved by the shift on the zone's wall clock:
// 1. the months, the day of the month kept or, past the end of a shorter
//    month, made its last day (01-31 plus a month is 02-29 or 02-28);
// 2. the days, as calendar days with the wall-clock time kept, then the
//    business days, counted against the workweek (Saturday and Sunday
//    without one; steps 1 and 2 are AddToDate's); the civil time reached is
//    resolved as ResolveWallTime does with no preferred offset (skipped: on
//    by the skip; shown twice: the earlier). When the months, the days and
//    the business days are all zero, steps 1 and 2 are not taken at all;
// 3. the seconds and nanoseconds, as elapsed time.
// The moment's nanoseconds are kept but for the shift's. None when the wall clock of the moment, or
// of any step, lies outside the years 1 to 9999, or the zone knows no offset where one is needed.
std::optional<Instant> ShiftBy(Instant instant, const Shift& shift, const ZoneOffsetAt& offsetAt,
                               const DaySet* workweek = nullptr);

} // namespace brezzet::moment
