// Prints zone states for the differential tests. Each line of standard input
// is a zone name, a tab and a moment (seconds since the epoch); each line of
// output is the zone's name as found, its UTC offset in seconds, 1 or 0 for
// daylight saving time and its abbreviation, tab-separated, or "none" when
// FindTimeZone finds no such zone.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "zone/time_zone.h"

int main() {
    using brezzet::zone::TimeZone;
    std::ios::sync_with_stdio(false);
    std::string line, lastName;
    std::optional<TimeZone> zone;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return 2;
        std::string name = line.substr(0, tab);
        std::int64_t moment = std::stoll(line.substr(tab + 1));
        if (name != lastName || !zone) {
            zone = brezzet::zone::FindTimeZone(name);
            lastName = name;
        }
        if (!zone) {
            std::cout << "none\n";
            continue;
        }
        brezzet::zone::ZoneState s = zone->At(moment);
        std::cout << zone->Name() << '\t' << s.utcOffset << '\t' << s.isDst << '\t'
                  << s.abbreviation << '\n';
    }
    return 0;
}
