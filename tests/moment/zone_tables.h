// Zones made by hand for the tests of wall-clock arithmetic: each is its
// offset before the first change and the changes that follow, as the
// database has them for the years the tests use. Moments are written and read
// as ISO texts with their offset, so that a table of cases reads as a
// calendar does.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moment/moment.h"
#include "reading/moment_text.h"

namespace brezzet::moment::testing_zones {

struct Change {
    std::int64_t at;
    int offset;
};

struct TableZone {
    const char* name;
    int first;
    std::vector<Change> changes;

    std::optional<int> operator()(std::int64_t seconds) const {
        int offset = first;
        for (const Change& c : changes)
            if (seconds >= c.at) offset = c.offset;
        return offset;
    }
};

inline const TableZone kUtc{"UTC", 0, {}};
inline const TableZone kKathmandu{"Kathmandu", 20700, {}};
// 2024: CET, CEST from 31 March 01:00Z, CET from 27 October 01:00Z.
inline const TableZone kBerlin{"Berlin", 3600, {{1711846800, 7200}, {1729990800, 3600}}};
// 2024: EST, EDT from 10 March 07:00Z, EST from 3 November 06:00Z.
inline const TableZone kNewYork{"New York", -18000, {{1710054000, -14400}, {1730613600, -18000}}};
// 2024: +11 until 6 April 15:00Z, +10:30, +11 from 5 October 15:30Z; the
// clocks move by half an hour.
inline const TableZone kLordHowe{"Lord Howe", 39600, {{1712415600, 37800}, {1728142200, 39600}}};
// 2024: -03 until 7 April 03:00Z (midnight shown twice), -04, -03 from
// 8 September 04:00Z (no midnight that day).
inline const TableZone kSantiago{"Santiago", -10800, {{1712458800, -14400}, {1725768000, -10800}}};
// 2011: -10 to +14 on 30 December 10:00Z, a day that its clocks skip.
inline const TableZone kApia{"Apia", -36000, {{1325239200, 50400}}};
// The other way over the date line, +14 to -10 at the same moment: every
// time of 30 December 2011 is shown twice, a day apart.
inline const TableZone kBackOverDateLine{"back over the date line", 50400, {{1325239200, -36000}}};
// Two skips within two hours: 00:00 to 01:00 and 03:00 to 04:00 on
// 1 January 2024 (from +00 to +01 at 00:00Z, to +02 at 02:00Z).
inline const TableZone kTwoSkips{"two skips", 0, {{1704067200, 3600}, {1704074400, 7200}}};

// The moment an ISO text with an offset names.
inline Instant At(std::string_view text) {
    std::optional<MomentText> m = reading::ReadMomentText(text);
    if (!m || !m->hasOffset) return Instant{-1, -1}; // never a moment a case expects
    return *InstantOf(*m, true);
}

// The moment as the zone's wall clock shows it, with the zone's offset; the
// fraction only when there is one.
inline std::string Written(const Instant& at, const ZoneOffsetAt& zone) {
    int offset = zone(at.seconds).value_or(0);
    CivilTime c = CivilFromSeconds(at.seconds + offset);
    int size = offset < 0 ? -offset : offset;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month,
                          c.day, c.hour, c.minute, c.second);
    if (at.nanosecond) n += std::snprintf(text + n, sizeof text - n, ".%09d", at.nanosecond);
    std::snprintf(text + n, sizeof text - n, "%c%02d:%02d", offset < 0 ? '-' : '+', size / 3600,
                  size / 60 % 60);
    return text;
}

} // namespace brezzet::moment::testing_zones
