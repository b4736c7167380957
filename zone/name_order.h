// The order of the zone name tables: by ASCII lower case, byte by byte.
#pragma once

#include <string_view>

#include "text/ascii.h"

namespace brezzet::zone::detail {

// < 0, 0 or > 0 as a comes before, with or after b, ASCII case ignored.
inline int CompareIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = text::ToAsciiLower(a[i]), y = text::ToAsciiLower(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace brezzet::zone::detail
