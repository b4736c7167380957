// The time of day as typed dates and dates in words write it after the date:
// h:mm or h:mm:ss with a fraction, and a twelve-hour clock's AM or PM.
#pragma once

#include "moment/civil_time.h"
#include "reading/text_cursor.h"

namespace brezzet::reading {

// h:mm or h:mm:ss (hour of 1 or 2 digits, 0 to 23), then after the seconds
// a fraction of 1 to 9 digits after "." or ","; then, when twelveHour, with
// or without blanks before it, "AM" or "PM" ("a.m.", "p.m.", any case), which reads hours 1 to
// 12 (12 AM is midnight). Reads as much as it can: a fraction, or a marker
// that does not read or follows an hour outside 1 to 12, is left unread.
// False, at a position unspecified, when no time stands there.
bool ReadTimeOfDay(TextCursor& in, moment::CivilTime& civil, int& nanosecond, bool twelveHour);

} // namespace brezzet::reading
