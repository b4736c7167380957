// What a moment's text says, as the readers (reading/) give it and the model
// turns it into an instant: a civil time with an optional offset, or seconds
// since the epoch.
#pragma once

#include <cstdint>

#include "moment/civil_time.h"

namespace brezzet::moment {

// What a moment's text says.
struct MomentText {
    // "@SECONDS[.fraction]": the moment in seconds since 1970-01-01T00:00:00Z,
    // rounded down ("@-1.5" is -2 seconds and 500000000 nanoseconds).
    bool fromEpoch = false;
    std::int64_t epochSeconds = 0;
    // A date with an optional time of day (midnight when none is given).
    CivilTime civil;
    int nanosecond = 0;
    // A written offset ("Z", "+hh:mm", "+hhmm", "-hh:mm", "-hhmm"), in seconds
    // east of UTC; without one the civil time is in the stamp's own zone.
    bool hasOffset = false;
    int offsetSeconds = 0;
    friend bool operator==(const MomentText&, const MomentText&) = default;
};

} // namespace brezzet::moment
