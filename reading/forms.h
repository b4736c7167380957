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

// The forms; each is false when it does not start at the cursor.
// Compact date-times and ISO 8601's basic format (compact_forms.cpp).
bool ReadBasicForm(TextCursor& in, Fields& f);
bool ReadExtendedForm(TextCursor& in, Fields& f);
// Mail and HTTP, ctime and date, the web server log, syslog (mail_forms.cpp).
bool ReadMailForm(TextCursor& in, Fields& f);
bool ReadCtimeForm(TextCursor& in, Fields& f);
bool ReadCommonLogForm(TextCursor& in, Fields& f);
bool ReadSyslogForm(TextCursor& in, Fields& f);
// Dates in words in the language or English, in three orders (word_dates.cpp).
bool ReadWordDate(TextCursor& in, const CalendarWords& words, Fields& f);

} // namespace brezzet::reading
