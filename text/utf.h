// UTF-8 <-> UTF-16 with the byte-preserving rule: a byte that is not part of
// a well-formed sequence becomes U+EE00 + byte in 16-bit text, and every unit
// U+EE00..U+EEFF becomes that single byte again on the way back, so any run of
// bytes survives the trip unchanged. A four-byte character becomes a surrogate
// pair and a pair becomes four bytes again; a pair written as two three-byte
// forms is therefore kept as six bytes (U+EExx units), not decoded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

using String = std::string;     // UTF-8 text (or bytes of an 8-bit character set)
using WString = std::u16string; // UTF-16 text

namespace text {

WString Utf8ToWide(std::string_view utf8);
String WideToUtf8(std::u16string_view wide);

// Appends the encoding of one 16-bit unit (byte-preserving rule included).
void AppendWideUnit(String& out, char16_t unit);

// Number of 16-bit units Utf8ToWide would produce, without building them.
std::size_t WideLength(std::string_view utf8);

// The first `units` 16-bit units of the text, encoded back to UTF-8.
String CutToWideLength(std::string_view utf8, std::size_t units);

// Length of the well-formed sequence that starts the run (1 to 4), or 0 when
// the first byte cannot start one there. Overlong forms and code points above
// U+10FFFF are not well-formed; three-byte surrogates are.
int WellFormedSequenceLength(const unsigned char* bytes, std::size_t count);

} // namespace text
