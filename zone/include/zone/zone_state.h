// What a time zone's rules give for a moment.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace brezzet::zone {

// A zone's state at a moment.
struct ZoneState {
    int utcOffset = 0;        // seconds east of UTC
    bool isDst = false;       // daylight saving time
    std::string abbreviation; // "CET", "CEST", "+0545", "-03", as the database gives it
    friend bool operator==(const ZoneState&, const ZoneState&) = default;
};

// A state and the moments it holds for: from begin (included) to end
// (excluded), the rules change nothing. The ends are int64's limits where
// the state holds on forever (the end then included).
struct StateSpan {
    const ZoneState* state = nullptr;
    std::int64_t begin = std::numeric_limits<std::int64_t>::min();
    std::int64_t end = std::numeric_limits<std::int64_t>::max();
};

} // namespace brezzet::zone
