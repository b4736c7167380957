// The TZ rule of POSIX (a TZif file's footer), with the extensions of RFC 8536
// and RFC 9636: "CET-1CEST,M3.5.0,M10.5.0/3", "<+0545>-5:45",
// "EST5EDT,0/0,J365/25" (daylight saving time all year). A rule time may be
// negative or beyond 24 hours, up to 167 hours either way.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "zone/zone_state.h"

namespace brezzet::zone::detail {

// A day of the year and a time of day on the wall clock in force then: when
// daylight saving time starts (on standard time) or ends (on daylight time).
struct RuleDate {
    enum class Form { Julian, ZeroBased, MonthWeekDay };
    Form form = Form::MonthWeekDay;
    int day = 0;     // Jn: 1-365, February 29 never counted; n: 0-365; Mm.w.d: d, 0 (Sunday) to 6
    int month = 0;   // Mm.w.d: m, 1-12
    int week = 0;    // Mm.w.d: w, 1-5 (5: the month's last such weekday)
    int time = 7200; // seconds from the day's midnight, -167 to 167 hours
    friend bool operator==(const RuleDate&, const RuleDate&) = default;
};

struct PosixTz {
    ZoneState standard; // isDst false
    bool hasDst = false;
    ZoneState daylight; // isDst true; when hasDst only
    RuleDate start, end;
};

// The rule that a TZ text states, the whole text; none when it is malformed,
// or names daylight saving time without the dates of its start and end.
std::optional<PosixTz> ParsePosixTz(std::string_view text);

// The rule's state at a moment (seconds since 1970-01-01T00:00:00Z), any
// int64: the rule repeats every 400 years.
const ZoneState& StateAt(const PosixTz& rule, std::int64_t seconds);

// The same with the moments of the rule's changes around it.
StateSpan StateSpanAt(const PosixTz& rule, std::int64_t seconds);

} // namespace brezzet::zone::detail
