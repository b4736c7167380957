// A zone's rules as a TZif file states them: the moments its UTC offset,
// daylight saving time or abbreviation changed, the state each change brought,
// and the TZ rule for the moments after the last listed change.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "zone/posix_tz.h"
#include "zone/zone_state.h"

namespace brezzet::zone::detail {

struct ZoneRules {
    std::vector<std::int64_t> changes;    // seconds since the epoch, strictly ascending
    std::vector<std::uint8_t> changeType; // for each change, an index into types
    std::vector<ZoneState> types;         // at least one; types[0] holds before the first change
    // From the last change on; none: the last change's type holds on forever.
    std::optional<PosixTz> after;
};

// The state at a moment (seconds since the epoch).
const ZoneState& StateAt(const ZoneRules& rules, std::int64_t seconds);

// The same with the moments it holds for.
StateSpan StateSpanAt(const ZoneRules& rules, std::int64_t seconds);

} // namespace brezzet::zone::detail
