// A zone's wall clock: the civil time it shows at a moment, and the moment at
// which it shows a civil time, with the rule for the civil times that a
// change of the zone's offset skips or shows twice. Pure functions over a
// zone's offsets; the zone itself is asked only for its offset at a moment.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "moment/civil_time.h"
#include "moment/instant.h"

namespace brezzet::moment {

// The wall clock at a moment: the civil time and the offset in force.
struct WallClock {
    CivilTime civil;
    int offset = 0; // seconds east of UTC
};

// The zone's wall clock at the moment. None when the zone knows no offset
// there, when the offset is a day or more, or when the civil time falls
// outside the years 1 to 9999 (the years a stamp can name).
std::optional<WallClock> WallClockAt(std::int64_t seconds, const ZoneOffsetAt& offsetAt);

// A moment at which the zone's wall clock shows a civil time.
struct WallMoment {
    std::int64_t seconds = 0;
    int offset = 0;
    friend bool operator==(const WallMoment&, const WallMoment&) = default;
};

// Every moment at which the zone's wall clock shows the civil time, earliest
// first: one as a rule, two (or more) when the clocks go back over it, none
// when they skip it or the zone knows no offset around it. Complete for zones
// whose offsets, once in force, stay for two days or more.
std::vector<WallMoment> MomentsShowing(const CivilTime& wall, const ZoneOffsetAt& offsetAt);

// The earliest moment at which the zone's wall clock shows the civil time:
// of a civil time that occurs twice (when the clocks go back), the first.
// None when the zone's clocks skip it.
std::optional<std::int64_t> EarliestMomentOf(const CivilTime& wall, const ZoneOffsetAt& offsetAt);

// What a civil time that the clocks skip (they go forward over it) stands
// for: the civil time read with the offset in force before the skip, so that
// it moves on by the length of the skip (02:30 in a skip from 02:00 to 03:00
// is 03:30), or the first moment after the skip, when the clocks show a time
// again (03:00).
enum class SkippedTime { kMovedOnBySkip, kEndOfSkip };

// The moment that a civil time stands for on the zone's wall clock:
// - shown once: that moment;
// - shown twice (the clocks go back): the one whose offset is preferredOffset
//   when there is one, else the earlier;
// - skipped: as the rule for skipped times says.
// None only when the zone knows no offset around the civil time.
std::optional<std::int64_t> ResolveWallTime(const CivilTime& wall, const ZoneOffsetAt& offsetAt,
                                            std::optional<int> preferredOffset,
                                            SkippedTime skipped = SkippedTime::kMovedOnBySkip);

} // namespace brezzet::moment
