/*
 * Maps a Windows zone name to its IANA name by binary search, ignoring case.
 */
#include "name_order.h"
#include "zone/windows_zone_table.h"
#include "zone/zone_lookup.h"

namespace brezzet::zone::detail {

std::string_view IanaNameOfWindowsZone(std::string_view windowsName) {
    std::size_t low = 0, high = kWindowsZoneCount;
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        // The table must be sorted by Windows name in this comparison's own order, or halving the
        // range skips entries that exist.
        int order =
            CompareIgnoringCase(kWindowsZoneTexts + kWindowsZones[middle].windows, windowsName);
        if (order == 0) return kWindowsZoneTexts + kWindowsZones[middle].iana;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return {};
}

} // namespace brezzet::zone::detail
