// The generated simple case mappings of the units below U+0800 (plain data,
// made when the program is built: nothing is worked out at run time).
#pragma once

#include <cstddef>

namespace brezzet::text {

// Units from here up are not mapped.
inline constexpr char16_t kCaseLimit = 0x800;

// The unit each unit below kCaseLimit maps to (itself where it has no
// simple mapping to one other 16-bit unit).
extern const char16_t kUpperCaseMap[kCaseLimit];
extern const char16_t kLowerCaseMap[kCaseLimit];

} // namespace brezzet::text
