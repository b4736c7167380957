// The small writers both engines share: numbers with their padding, and
// UTF-8 texts counted in characters and case mapped as they are appended.
#pragma once

#include <cstdint>
#include <string_view>

#include <brezzet/string.h>

namespace brezzet::foreign {

// The decimal digits of a number (no sign) appended, at least `digits` of
// them (leading zeros).
void AppendDigits(String& out, std::uint64_t value, int digits = 1);

// The count of characters (code points) of a UTF-8 text; a byte outside a
// well-formed sequence counts as one.
int CharacterCount(std::string_view text);

enum class Case : std::uint8_t { kAsIs, kUpper, kLower };

// The text appended, each character case mapped (Unicode simple mapping).
void AppendCased(String& out, std::string_view text, Case c);

// The text from `start` to the end of out case mapped where it stands.
void CaseTail(String& out, std::size_t start, Case c);

} // namespace brezzet::foreign
