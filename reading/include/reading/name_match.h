// Matching a written name (a month, a weekday, a day period, a word between
// the parts of a date) at the cursor, as people type it: any case (as the
// cursor's names), any run of blanks where the name has one, and a plain
// apostrophe for a typographic one (Catalan "d’abril").
#pragma once

#include <cstddef>
#include <string_view>

#include "reading/text_cursor.h"

namespace brezzet::reading {

// The number of bytes of the text from the cursor that spell the whole of
// `name`, or 0 when they do not (and for an empty name); the cursor does not
// move. A blank in the name takes one or more blanks of the text, a run of
// blanks in the name counting as one.
std::size_t MatchNameAt(const TextCursor& at, std::string_view name);

} // namespace brezzet::reading
