// What a time zone's rules give for a moment.
#pragma once

#include <string>

namespace brezzet::zone {

// A zone's state at a moment.
struct ZoneState {
    int utcOffset = 0;        // seconds east of UTC
    bool isDst = false;       // daylight saving time
    std::string abbreviation; // "CET", "CEST", "+0545", "-03", as the database gives it
    friend bool operator==(const ZoneState&, const ZoneState&) = default;
};

} // namespace brezzet::zone
