// The forms of a moment's text beyond ISO 8601 and the typed date, each a
// short function on the cursor that reads as far as it can. A form reads
// fields; they are checked once, alike for every form, by CheckedFields.
#pragma once

#include <optional>

#include "reading/calendar_words.h"
#include "reading/moment_text.h"
#include "reading/reading_context.h"
#include "reading/text_cursor.h"

namespace brezzet::reading {

// What a form read, before it is checked.
struct FormFields {
    MomentText moment;
    int weekday = -1;      // 0 Sunday to 6 Saturday as written; -1 when none is
    bool yearless = false; // the year is the clock's
};

// The moment the fields name: a yearless date takes the clock's year, or the
// year before when that would put it more than a day after the clock; the
// day must be one the month has and a weekday written must be the date's.
std::optional<MomentText> CheckedFields(FormFields fields, const CivilTime& clock);

// True when the byte at the cursor may start a name: an ASCII letter or a
// byte beyond ASCII.
inline bool AtNameStart(const TextCursor& in) {
    char c = in.Peek();
    return text::IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}

// hh:mm, then :ss unless seconds are optional and no ":" follows; two digits
// each, hours 00-23.
inline bool ReadClockTime(TextCursor& in, CivilTime& c, bool optionalSeconds) {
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
bool ReadBasicForm(TextCursor& in, FormFields& f);
bool ReadExtendedForm(TextCursor& in, FormFields& f);
// Mail and HTTP, ctime and date, the web server log, syslog (mail_forms.cpp).
bool ReadMailForm(TextCursor& in, FormFields& f);
bool ReadCtimeForm(TextCursor& in, FormFields& f);
bool ReadCommonLogForm(TextCursor& in, FormFields& f);
bool ReadSyslogForm(TextCursor& in, FormFields& f);
// Dates in words in the language or English, in three orders (word_dates.cpp).
bool ReadWordDate(TextCursor& in, const CalendarWords& words, FormFields& f);

} // namespace brezzet::reading
