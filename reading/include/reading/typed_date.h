// The reader of dates as people type them and as a console's %DATE% and
// %TIME% give them in a language's own order ("01/15/2024", "15.01.2024",
// "2024.01.15."), for the -at: texts that the ISO reader refuses. A pure
// function: the caller hands over the language's scan order.
#pragma once

#include <optional>
#include <string_view>

#include "reading/fields.h"
#include "reading/moment_text.h"
#include "reading/text_cursor.h"

namespace brezzet::reading {

// Reads, with blanks meaning spaces and tabs,
//   [WORD blanks] DATE [blanks TIME]   or   DATE blanks WORD [blanks TIME]
// where the one word is a weekday name as %DATE% gives it ("Mon 01/15/2024",
// "Di 16.01.2024", "2024/01/15 周一 10:30"). No word may follow the time: it
// could be a 12-hour "PM" or a zone, which would name another moment.
// - A word is one or more letters, with one "." or "," after them allowed
//   ("lun.", "Mon,"). A letter is an ASCII letter or a character outside
//   ASCII, save the blanks, punctuation and symbols of Latin-1
//   (U+0080-U+00BF, U+00D7, U+00F7), of the general punctuation
//   (U+2000-U+206F), of CJK (U+3000-U+303F), the fullwidth ASCII forms
//   (U+FF00-U+FF65), the specials (U+FFF0-U+FFFF) and bytes that form no
//   character.
// - DATE is three numbers in the scan order ("mdy", "dmy", "ymd" or another
//   order of those letters): the year of exactly 4 digits (0001 to 9999), the
//   month and the day of 1 or 2 (a day the month has). Between them stands
//   one separator, "/", ".", "-", "," or a blank, the same both times
//   ("01/15-2024" is refused: a date is written in one style). A "." may end
//   a date whose separator is "." (hu-HU's "2024.01.15.").
// - TIME is h:mm or h:mm:ss, the hour of 1 or 2 digits (0 to 23), then after
//   the seconds a fraction of 1 to 9 digits after "." or "," (%TIME% gives
//   " 9:05:07,12"). A "." or "," without digits is refused, as in the ISO
//   forms.
// Nothing else: no offset, no time without a date, no blanks at either end.
// The moment is midnight when no time is given; the result has no offset.
// Another scan order: none.
std::optional<MomentText> ReadTypedMomentText(std::string_view text, std::string_view scanOrder);

// The same at the cursor, reading as far as it can: the date, then the word
// and the time when they read, into fields for Resolve to check. False when
// no date stands there. When wide,
// blanks are all the cursor knows, and the time may end in a twelve-hour
// clock's "AM" or "PM" ("01/15/2024  10:30 PM", as dir shows a file).
bool ReadTypedDate(TextCursor& in, std::string_view scanOrder, Fields& fields, bool wide);

} // namespace brezzet::reading
