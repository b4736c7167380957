// The reader of dates as CLDR writes them in a language: every date, time and
// date-time pattern of the language's Gregorian calendar, walked field by
// field over the text, with the language's month, weekday and day period
// names in both contexts and widths.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <brezzet/language.h>

#include "reading/fields.h"
#include "reading/moment_text.h"
#include "reading/reading_context.h"

namespace brezzet::reading {

// Reads the whole text as a date alone (midnight), or a date and a time, in
// one of the patterns of the context's language (0 is English): "5. září 2024 v 21:05:07",
// "2024. szept. 5. 21:05:07", "2024年9月5日 星期四 晚上9:05:07". Names in any
// case; any run of blanks where the pattern has one; a year of four digits; a
// weekday must fall on the date; the seconds may have a fraction after "." or
// "," (1 to 9 digits), as Windows' %TIME% writes them. None when no pattern
// reads all of it, or the language has no CLDR data. The data is touched only
// here.
std::optional<MomentText> ReadCldrMoment(std::string_view text, const ReadingContext& context);

// The longest start of line that one of the language's patterns reads, as
// ReadCldrMoment reads a whole text ("5 wrz 2024, 21:05:07 rest" gives the
// moment and 20 bytes); none when no pattern reads a start.
std::optional<Found> FindCldrMomentAtStart(std::string_view line, const ReadingContext& context);

} // namespace brezzet::reading
