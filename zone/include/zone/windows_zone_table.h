// CLDR's Windows zone names and the IANA zone each stands for, as
// tools/gen_windows_zones.py writes them into windows_zone_table.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brezzet::zone::detail {

// A row: the places of the Windows name and of the IANA name in
// kWindowsZoneTexts, each text ended by a zero byte.
struct WindowsZone {
    std::uint16_t windows;
    std::uint16_t iana;
};

extern const char kWindowsZoneTexts[];
// Sorted by the Windows name's ASCII lower case.
extern const WindowsZone kWindowsZones[];
extern const std::size_t kWindowsZoneCount;

} // namespace brezzet::zone::detail
