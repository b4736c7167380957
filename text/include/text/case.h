// Unicode simple case mapping for texts in a character set.
#pragma once

#include "text/utf.h"

namespace brezzet::text {

// Simple case mapping of one 16-bit unit; units from U+0800 up are unchanged.
char16_t ToUpperUnit(char16_t unit);
char16_t ToLowerUnit(char16_t unit);

// Case conversion of a whole text in a character set: for UTF-8 through
// 16-bit units as above, for an 8-bit set by way of UTF-16.
String ToUpper(std::string_view text, int charset);
String ToLower(std::string_view text, int charset);

} // namespace brezzet::text
