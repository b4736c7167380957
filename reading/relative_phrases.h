// CLDR's texts of relative time in a language, read back (relative_phrases.cpp).
#pragma once

#include <optional>

#include "lang/lookup.h"
#include "moment/relative_moment.h"
#include "reading/text_cursor.h"

namespace brezzet::reading {

// What the language's texts make of the rest of the text.
struct PhraseReading {
    bool ambiguous = false; // two texts of the language read it as two moments
    std::optional<moment::RelativeMoment> moment;
};

// The rest of the text from the cursor, to its end (blanks after it
// allowed), as one of the language's CLDR texts: a word of -2 to 2 of a unit
// or weekday (a time of day may follow those of days and weekdays), a future
// or past pattern with any count, or a weekday's name.
PhraseReading ReadRelativePhrase(const TextCursor& at, LanguageCode language);

// A time of day after blanks, to the end of the text: its second of the day.
// True, and nothing set, when the text ends (after blanks) there.
bool ReadTrailingTime(TextCursor& in, std::optional<int>& secondOfDay);

} // namespace brezzet::reading
