// Unicode simple case mapping for texts in a character set.
#pragma once

#include "text/utf.h"

namespace brezzet::text {

// Simple case mapping of one 16-bit unit; units from U+0800 up are unchanged.
char16_t ToUpperUnit(char16_t unit);
char16_t ToLowerUnit(char16_t unit);

// The fold by which names compare whatever their case: the character mapped
// to upper case, then to lower, so that letters whose upper cases meet read
// alike (Turkish "ı" and "i" both give "I", and fold to "i"). Characters from
// U+0800 up, and stray bytes (kStrayByte + byte), stay as they are.
char32_t FoldCase(char32_t code);

// How many bytes of text spell name when every character of both is folded
// by FoldCase; 0 when the text does not start with the name, and for an
// empty name.
std::size_t FoldedPrefixLength(std::string_view text, std::string_view name);

// Case conversion of a whole text in a character set: for UTF-8 through
// 16-bit units as above, for an 8-bit set by way of UTF-16.
String ToUpper(std::string_view text, int charset);
String ToLower(std::string_view text, int charset);

} // namespace brezzet::text
