// Matching a written name (a month, a weekday, a day period, a word between
// the parts of a date) at the cursor, as people type it: any case (as the
// cursor's names), any run of blanks where the name has one, and a plain
// apostrophe for a typographic one (Catalan "d’abril").
#pragma once

#include <cstddef>
#include <string_view>

#include "reading/text_cursor.h"
#include "text/ascii.h"

namespace brezzet::reading {

// The number of bytes of the text from the cursor that spell the whole of
// `name`, or 0 when they do not (and for an empty name); the cursor does not
// move. A blank in the name takes one or more blanks of the text, a run of
// blanks in the name counting as one.
std::size_t MatchNameAt(const TextCursor& at, std::string_view name);

// The first character of a text folded as names are matched; 0 for none.
char32_t FoldedFirst(std::string_view text);

namespace detail {
// MayMatchName for a name that begins beyond ASCII, with a blank or an
// apostrophe, or is empty.
bool MayMatchNameSlowly(char32_t textFirst, std::string_view name);
// A name's first byte that decides alone: an ASCII byte that is no blank or
// apostrophe (those match their own ways); 0 for any other.
inline char DecidingByte(char b) {
    const auto u = static_cast<unsigned char>(b);
    return u != 0 && u < 0x80 && b != ' ' && b != '\t' && b != '\'' ? b : '\0';
}
} // namespace detail

// False when the name cannot match a text whose folded first character is
// given (a quick test before MatchNameAt, for many names tried at one place);
// true for a name that begins with a blank or an apostrophe, which match
// their own ways, and for an empty one.
inline bool MayMatchName(char32_t textFirst, std::string_view name) {
    if (const char b = detail::DecidingByte(name.empty() ? '\0' : name[0]))
        return char32_t(text::ToAsciiLower(b)) == textFirst;
    return detail::MayMatchNameSlowly(textFirst, name);
}

} // namespace brezzet::reading
