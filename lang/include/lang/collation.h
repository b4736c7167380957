// Text comparison and index letters for sorting language-aware lists.
#pragma once

#include <string_view>

#include "text/utf.h"

namespace brezzet::lang {

// Byte order of the UTF-8 texts (which is code point order); <0, 0 or >0.
int GeneralCompare(std::string_view a, std::string_view b);
// The text's first character upper-cased, or empty when that character is not
// a letter (a letter here is a character that has a case).
String GeneralIndexLetter(std::string_view text);

// As the general pair, but "ch" (in any case) is one letter that sorts after
// "h" and before "i", and is filed under "Ch".
int CzechCompare(std::string_view a, std::string_view b);
String CzechIndexLetter(std::string_view text);

} // namespace brezzet::lang
