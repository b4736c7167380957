// Handlers that print an integer as a numeral made of letters: alphabetic
// list labels ("a" ... "z", "ba", ...) and roman numerals.
#pragma once

#include "format/handler.h"

namespace brezzet::format {

// "a" to "z" for 1 to 26, then plain base 26 with "a" as zero ("ba" is 27).
// Negative numbers get a leading "-"; 0 and the int Null give the empty text.
String AlphabeticNumeral(int n, bool upper);

// Roman numeral with one "M" per thousand (no upper limit) and the
// subtractive pairs below the thousands. Negative numbers get a leading "-";
// 0 and the int Null give the empty text.
String RomanNumeral(int n, bool upper);

// "a" and "A", "r" and "R": the row's letter case says which.
void AlphaFormatter(const HandlerRequest& request, Output& out);
void RomanFormatter(const HandlerRequest& request, Output& out);

} // namespace brezzet::format
