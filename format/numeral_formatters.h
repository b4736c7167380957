// Handlers that print an integer as a numeral made of letters: alphabetic
// list labels ("a" ... "z", "ba", ...) and roman numerals.
#pragma once

#include "format/format.h"

namespace format {

// "a" to "z" for 1 to 26, then plain base 26 with "a" as zero ("ba" is 27).
// Negative numbers get a leading "-"; 0 and the int Null give the empty text.
String AlphabeticNumeral(int n, bool upper);

// Roman numeral with one "M" per thousand (no upper limit) and the
// subtractive pairs below the thousands. Negative numbers get a leading "-";
// 0 and the int Null give the empty text.
String RomanNumeral(int n, bool upper);

String AlphaLowerFormatter(const FormatRequest& request);
String AlphaUpperFormatter(const FormatRequest& request);
String RomanLowerFormatter(const FormatRequest& request);
String RomanUpperFormatter(const FormatRequest& request);

} // namespace format
