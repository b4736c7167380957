// The start of a unit of the wall clock (-start:UNIT): the moment goes back to
// the first instant of its second, minute, hour, day, week, month, quarter or
// year as the zone's clocks show them.
#pragma once

#include <optional>
#include <string_view>

#include "stamp/moment.h"

namespace brezzet::stamp {

enum class StartUnit { kSecond, kMinute, kHour, kDay, kWeek, kMonth, kQuarter, kYear };

// Exactly one of the words second, minute, hour, day, week, month, quarter,
// year, in any ASCII case; anything else: none.
std::optional<StartUnit> ReadStartUnit(std::string_view text);

// The start of the unit that holds the moment, on the zone's wall clock: the
// fraction of a second dropped, and the smaller fields set to their first
// value (a week starts on Monday; a quarter on 1 January, April, July or
// October). The start is resolved as ResolveWallTime does, preferring the
// moment's own offset: a start that the clocks skip moves on by the skip
// (a day without midnight starts when its clocks do), one that they show
// twice is the one with the moment's offset where it has it, else the
// earlier. None when the zone knows no offset at the moment or around the
// start, or the moment's wall clock lies outside the years 1 to 9999.
std::optional<Instant> StartOf(Instant instant, StartUnit unit, const ZoneOffsetAt& offsetAt);

} // namespace brezzet::stamp
