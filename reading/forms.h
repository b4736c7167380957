// The forms of a moment's text beyond ISO 8601 and the typed date, each a
// short function on the cursor that reads as far as it can. A form reads
// fields; they are checked once, alike for every reader, by Resolve.
#pragma once

#include <optional>

#include "reading/calendar_words.h"
#include "reading/fields.h"
#include "reading/moment_text.h"
#include "reading/reading_context.h"
#include "reading/text_cursor.h"
#include "zone_words.h"

namespace brezzet::reading {

// True when the byte at the cursor may start a name: an ASCII letter or a
// byte beyond ASCII.
inline bool AtNameStart(const TextCursor& in) {
    char c = in.Peek();
    return text::IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}

// hh:mm, then :ss unless seconds are optional and no ":" follows; two digits
// each, hours 00-23.
inline bool ReadClockTime(TextCursor& in, moment::CivilTime& c, bool optionalSeconds) {
    if (!in.Digits(2, 0, 23, c.hour) || !in.Take(':') || !in.Digits(2, 0, 59, c.minute))
        return false;
    std::size_t end = in.Position();
    if (in.Take(':') && in.Digits(2, 0, 59, c.second)) return true;
    c.second = 0;
    in.MoveTo(end);
    return optionalSeconds;
}

// "." or "," and 1 to 9 digits when they read, else nothing taken.
inline void ReadOptionalFraction(TextCursor& in, int& nanosecond, bool comma) {
    std::size_t start = in.Position();
    if (!(in.Take('.') || (comma && in.Take(','))) || !in.FractionDigits(nanosecond))
        in.MoveTo(start), nanosecond = 0;
}

// A zone's name that mail writes: UT, GMT, UTC, Z or a North American zone
// (EST ... PDT), any case, not followed by a letter; its offset. Nothing
// taken when none stands there.
bool ReadZoneName(TextCursor& in, int& offsetSeconds);

// After a time, one blank or none, then an offset (Z or z, +hh, +hhmm or
// +hh:mm) or a zone's name of mail; nothing taken when none reads.
bool ReadZoneAfterTime(TextCursor& in, Fields& f);

// The length of a zone abbreviation of the time zone database (CET, AEST,
// ...) at the start of text, not followed by a letter; 0 when none.
std::size_t AbbreviationLength(std::string_view text);

// An abbreviation at the cursor that the zone uses at the moment's civil time
// (CET in Berlin in winter), read as that state's offset; false, and nothing
// taken, when none stands there, the moment has an offset already, no zone
// is given or the zone does not use it then.
bool ReadZoneAbbreviation(TextCursor& in, MomentText& m, const moment::ShownZone* zone);

// The forms; each is false when it does not start at the cursor.
// Compact date-times and ISO 8601's basic format (compact_forms.cpp).
bool ReadBasicForm(TextCursor& in, Fields& f);
bool ReadExtendedForm(TextCursor& in, Fields& f);
// Mail and HTTP, ctime and date (and git's), the web server log, syslog,
// JavaScript's dates, Go's log (mail_forms.cpp).
bool ReadMailForm(TextCursor& in, Fields& f);
bool ReadCtimeForm(TextCursor& in, Fields& f);
bool ReadCommonLogForm(TextCursor& in, Fields& f);
bool ReadSyslogForm(TextCursor& in, Fields& f);
bool ReadScriptForm(TextCursor& in, Fields& f);
bool ReadSlashedForm(TextCursor& in, Fields& f);
// The date command's output in the language or English (Di 15. Dez 02:23:57
// UTC 2026, lun. 15 janv. 2024 10:30:05 UTC) (word_dates.cpp); a zone
// abbreviation in it, which only the zone can read once the date is known,
// is left at `abbreviation` (0: none).
bool ReadLocalDateForm(TextCursor& in, const CalendarWords& words, Fields& f,
                       std::size_t& abbreviation);
// Dates in words in the language or English, in three orders (word_dates.cpp).
bool ReadWordDate(TextCursor& in, const CalendarWords& words, Fields& f);

} // namespace brezzet::reading
