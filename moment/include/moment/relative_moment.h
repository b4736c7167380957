// A relative moment ("yesterday 14:30", "next friday", "3 days ago") as the
// readers give it: the clock, plus these amounts, then this weekday rule,
// then this time of day. Resolved here on a zone's wall clock; the readers
// never see the clock or the zone.
#pragma once

#include <cstdint>
#include <optional>

#include "moment/instant.h"
#include "moment/shift.h"

namespace brezzet::moment {

// Which day a weekday names, counted from the date the amounts reach.
enum class WeekdayRule : std::uint8_t {
    kNone,
    kOnOrAfter, // "friday", "this friday": the first on or after the date
    kAfter,     // "next friday", "in 3 Fridays": the count-th strictly after
    kBefore,    // "last friday", "3 Fridays ago": the count-th strictly before
    kOfWeek,    // "上周五": the day of the week count weeks on (weeks from Monday)
};

struct RelativeMoment {
    Shift amounts; // as -shift: moves the clock
    WeekdayRule rule = WeekdayRule::kNone;
    int weekday = 1;                // 1 Monday to 7 Sunday
    std::int64_t count = 1;         // of kAfter and kBefore; weeks of kOfWeek
    std::optional<int> secondOfDay; // a time of day that was written
    friend bool operator==(const RelativeMoment&, const RelativeMoment&) = default;
};

// The moment on the zone's wall clock:
// 1. the clock moved by the amounts as ShiftBy moves it;
// 2. with a weekday rule, the date of the weekday it names from the date
//    reached, at the first instant of that day (as -start:day gives it);
// 3. with a time of day, that time on the date reached (a skipped time moved
//    on by the skip, a time shown twice the earlier), the seconds' fraction 0.
// None when a step leaves the years 1 to 9999 or the zone knows no offset.
std::optional<Instant> ResolveRelative(const RelativeMoment& relative, Instant clock,
                                       const ZoneOffsetAt& offsetAt);

} // namespace brezzet::moment
