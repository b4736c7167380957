// The readers of a moment's text as -at: and the converted lines give it: the
// forms, tried one after the other, each a short function on one cursor.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "reading/fields.h"
#include "reading/moment_text.h"
#include "reading/reading_context.h"

namespace brezzet::reading {

// Reads the whole text by the forms, blanks, CR and LF around it passed
// over; else a time of day alone (10:30, 10:30:05, 9:05 PM), on the day of
// the context's clock. None when no form reads all of it. Only a moment given
// by itself (-at:, -until:, -since:) is read so; a line's start is not. With
// miss, where the reading of the text as given stopped: after the longest
// start of the text that a form reads (expected there: the end), else at the
// start.
std::optional<MomentText> ReadMoment(std::string_view text, const ReadingContext& context,
                                     Miss* miss = nullptr);

// Whether a form could read the text at all. Each reads two numbers (a day
// and a year, a time's hours and minutes), eight digits of a compact date or
// seconds after "@"; a text with fewer digits than that ("yesterday", "3 days
// ago", "vor 3 Tagen") is none of them, and ReadMoment refuses it at once,
// before a single name is gathered.
bool MayHoldMoment(std::string_view text);

// The longest text at the start of line that a form reads (its start is 0).
std::optional<Found> FindMomentAtStart(std::string_view line, const ReadingContext& context);

} // namespace brezzet::reading
