// A test driver for the differential test of GNU date's +FORMAT: for every
// line of standard input, "ZONE<tab>SECONDS<tab>NANOSECONDS<tab>FORMAT", it
// writes the format text for that moment on the zone's wall clock, then a
// record separator and a line end. So thousands of cases take one process.
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "foreign/gnu_format.h"
#include "moment/shown_zone.h"
#include "zone/time_zone.h"

namespace {

using namespace brezzet;

// The zone of a name, read once.
const moment::ShownZone* ZoneNamed(const std::string& name) {
    static std::map<std::string, moment::ShownZone> zones;
    auto found = zones.find(name);
    if (found == zones.end()) {
        std::optional<zone::TimeZone> rules = zone::FindTimeZone(name);
        if (!rules) return nullptr;
        found = zones.emplace(name, moment::ShownZone::Named(std::move(*rules))).first;
    }
    return &found->second;
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    String out;
    for (std::string line; std::getline(std::cin, line);) {
        const std::size_t a = line.find('\t');
        const std::size_t b = line.find('\t', a + 1);
        const std::size_t c = line.find('\t', b + 1);
        if (c == std::string::npos) {
            std::cerr << "bad line: " << line << "\n";
            return 2;
        }
        const moment::ShownZone* zone = ZoneNamed(line.substr(0, a));
        if (!zone) {
            std::cerr << "unknown zone: " << line.substr(0, a) << "\n";
            return 2;
        }
        const moment::Instant instant{std::strtoll(line.c_str() + a + 1, nullptr, 10),
                                      std::atoi(line.c_str() + b + 1)};
        out.clear();
        foreign::AppendGnuFormat(out, std::string_view(line).substr(c + 1), zone->MomentAt(instant),
                                 {0, "\n"});
        out += "\x1e\n";
        std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    }
    return 0;
}
