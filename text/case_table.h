// The generated simple case mappings of the units below U+0800 (plain data).
#pragma once

#include <cstddef>

namespace brezzet::text {

// One unit and the unit it maps to; units without a mapping are not listed.
struct CasePair {
    char16_t from;
    char16_t to;
};

extern const CasePair kUpperCasePairs[];
extern const std::size_t kUpperCasePairCount;
extern const CasePair kLowerCasePairs[];
extern const std::size_t kLowerCasePairCount;

} // namespace brezzet::text
