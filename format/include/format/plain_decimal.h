// Decimal conversions of a plain shape ("%d" with the flags "-", "+", " ",
// "0" and a width, no precision), written without the C library. The bytes
// are those that the C library writes for the same conversion;
// tests/format/plain_decimal_test.cpp checks that against snprintf over the
// whole served shape.
#pragma once

#include <string_view>

#include "text/utf.h"

namespace brezzet::format {

// Widest field the plain path writes; wider ones go to the C library.
constexpr int kPlainDecimalMaxWidth = 999;

// When the format text is flags ("-", "+", " ", "0" in any order and number)
// followed by an optional width of at most kPlainDecimalMaxWidth, appends what
// "%" + formatText + "d" gives for v to out and returns true. Returns false,
// with out untouched, for any other format text (a precision, "#", a wider
// field).
bool AppendPlainDecimal(String& out, std::string_view formatText, int v);

// Appends the decimal text of v: "-" for a negative v, then its digits.
inline void AppendDecimal(String& out, int v) {
    AppendPlainDecimal(out, std::string_view(), v);
}

// The same into a fresh text: out holds only the conversion afterwards.
inline bool FormatPlainDecimal(std::string_view formatText, int v, String& out) {
    String text;
    if (!AppendPlainDecimal(text, formatText, v)) return false;
    out = std::move(text);
    return true;
}

} // namespace brezzet::format
