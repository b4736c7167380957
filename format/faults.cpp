#include "format/faults.h"

#include <array>

namespace brezzet::format {

namespace {

using namespace std::string_view_literals;

// How each fault begins (engine.cpp, integer_text.cpp, and the conversion
// error of value.cpp as the pieces show it).
constexpr std::array kFaultStarts{"<invalid pos="sv, "<invalid padding>"sv, "<N/A '"sv,
                                  "<invalid base>"sv, "<Invalid value conversion: "sv};

} // namespace

std::string_view FirstFault(std::string_view text) {
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        for (std::string_view start : kFaultStarts)
            if (rest.starts_with(start)) {
                // A conversion's types stand either side of "->".
                const std::size_t arrow = start == kFaultStarts.back() ? rest.find("->") : 0;
                const std::size_t close = rest.find('>', arrow == rest.npos ? 0 : arrow + 2);
                return close == rest.npos ? rest : rest.substr(0, close + 1);
            }
    }
    return {};
}

} // namespace brezzet::format
