// The moment a stamp shows, read once: from the system clock or from an -at:
// text, in UTC or in the local time zone. Every piece of the stamp is built
// from this one reading, so that a stamp taken across midnight cannot pair one
// day's date with the next day's time.
#pragma once

#include <cstdint>
#include <optional>

#include "moment/civil_time.h"
#include "moment/instant.h"
#include "moment/moment_text.h"
#include "text/utf.h"

namespace brezzet::moment {

// What the pieces are built from.
struct ZonedMoment {
    CivilTime civil; // the wall clock in the stamp's zone
    int nanosecond = 0;
    std::int64_t epochSeconds = 0; // rounded down
    int utcOffset = 0;             // seconds east of UTC
    String zoneName;               // "CET", "UTC", ...
    bool utc = false;              // shown in UTC (-utc)
    friend bool operator==(const ZonedMoment&, const ZonedMoment&) = default;
};

// The moment on the wall clock of a fixed offset from UTC, with the zone's
// name.
ZonedMoment MomentInOffset(Instant instant, int utcOffset, String zoneName);

// The stamp's reading of a moment: in UTC, or in the local time zone by the
// system's rules (in UTC when the system cannot convert it).
ZonedMoment MomentAt(Instant instant, bool utc);

// One reading of the system clock.
Instant ReadClock();

// The local zone's offset by the system's rules.
std::optional<int> LocalOffsetAt(std::int64_t seconds);

// The moment that a text names by itself: an epoch moment, or a civil time
// with a written offset. None for a civil time that needs a zone.
std::optional<Instant> FixedInstantOf(const MomentText& text);

// The moment that an -at: text names: a civil time with a written offset is
// read in that offset; one without, in the zone. None when the zone skips the
// civil time (the gap of a daylight saving change).
std::optional<Instant> InstantInZone(const MomentText& text, const ZoneOffsetAt& offsetAt);

// The same in UTC (utc) or the local time zone.
std::optional<Instant> InstantOf(const MomentText& text, bool utc);

} // namespace brezzet::moment
