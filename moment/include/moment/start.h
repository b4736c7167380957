// The start of a unit of the wall clock (-start:UNIT): the moment goes back to
// the first instant of its second, minute, hour, day, week, month, quarter or
// year as the zone's clocks show them.
#pragma once

#include <optional>
#include <string_view>

#include "moment/instant.h"

namespace brezzet::moment {

enum class StartUnit { kSecond, kMinute, kHour, kDay, kWeek, kMonth, kQuarter, kYear };

// Exactly one of the words second, minute, hour, day, week, month, quarter,
// year, in any ASCII case; anything else: none.
std::optional<StartUnit> ReadStartUnit(std::string_view text);

// The start of the unit that holds the moment, on the zone's wall clock: the
// fraction of a second dropped, and the smaller fields set to their first
// value (a week starts on Monday; a quarter on 1 January, April, July or
// October). A start that the clocks show twice is, for a second, minute or
// hour, the one with the moment's own offset where it has it, else the
// earlier; for a day and the longer units always the earlier, the first
// instant of the day (America/St_Johns showed 2009-11-01 00:00 twice, and
// November began at the first). A start that the clocks skip
// is the end of the skip, the first moment of the unit that they show (a day
// without midnight starts when its clocks move on to 01:00): the same as
// moving on by the skip where the skip begins at the start, as the changes
// of offset do, and never later than the moment where a skip begins before
// it. None when the zone knows no offset at the moment or around the start,
// or the moment's wall clock lies outside the years 1 to 9999.
std::optional<Instant> StartOf(Instant instant, StartUnit unit, const ZoneOffsetAt& offsetAt);

} // namespace brezzet::moment
