// Matching a written name (a month, a weekday, a day period, a word between
// the parts of a date) at a place in a text, as people type it: any case (the
// project's own case mapping, so "SEPTIEMBRE" and "září" in capitals match),
// any run of blanks where the name has one, and a plain apostrophe for a
// typographic one.
#pragma once

#include <cstddef>
#include <string_view>

namespace brezzet::moment {

// The length in bytes of the blank at `pos`: U+0020, a tab, U+00A0, U+2000 to
// U+200A, U+202F or U+3000; 0 when none stands there (or pos is at the end).
std::size_t BlankLengthAt(std::string_view text, std::size_t pos);

// The length in bytes of the run of blanks at `pos` (0 when none).
std::size_t BlanksLengthAt(std::string_view text, std::size_t pos);

// The number of bytes of text from `pos` that spell the whole of `name`, or 0
// when they do not (and for an empty name). A blank in the name takes one or
// more blanks of the text, a run of blanks in the name counting as one.
std::size_t MatchNameAt(std::string_view text, std::size_t pos, std::string_view name);

} // namespace brezzet::moment
