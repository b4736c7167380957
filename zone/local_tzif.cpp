// A TZif file read as the C library reads it for the local zone. Its answers
// and the file format's differ in a few corners, which are taken here the C
// library's way or refused:
// - before the first change it shows the first type without daylight saving
//   time (the first type, when all have it), not simply the first type;
// - a file without changes shows that type at every moment, its TZ rule
//   unread;
// - it works out a TZ rule's changes for the UTC year of the moment, which
//   agrees with the rule's changes in order only while both fall well inside
//   their year and apart from each other (a rule near the turn of the year,
//   such as daylight saving time all year, is refused), and for no year
//   before 1970 (a rule with daylight saving time that takes over before
//   1970 is refused);
// - version 1 files and files with leap seconds are refused (the C library
//   reads the former's 32-bit data and shifts its clock by the latter).
#include <cstdint>
#include <string_view>
#include <utility>

#include "zone/time_zone.h"

namespace brezzet::zone {

namespace {

constexpr std::size_t kHeaderSize = 44;

std::uint32_t CountAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | std::uint8_t(bytes[i]);
    return value;
}

// Whether the file is of version 2 or later and its 64-bit data lists no leap
// seconds. The counts are checked for sense by ParseTzif, which reads the
// data afterwards; only the offset of the second header is needed here.
bool VersionedWithoutLeaps(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, 4) != "TZif" || bytes[4] < '2') return false;
    // The 32-bit block: changes (4 + 1 bytes), types (6), abbreviations,
    // leap records (4 + 4), standard and universal indicators.
    const std::uint64_t block = std::uint64_t(CountAt(bytes, 32)) * 5 +
                                std::uint64_t(CountAt(bytes, 36)) * 6 + CountAt(bytes, 40) +
                                std::uint64_t(CountAt(bytes, 28)) * 8 + CountAt(bytes, 24) +
                                CountAt(bytes, 20);
    if (kHeaderSize + block + kHeaderSize > bytes.size()) return false;
    const std::size_t second = kHeaderSize + std::size_t(block);
    return CountAt(bytes, 28) == 0 && CountAt(bytes, second + 28) == 0;
}

// The days of the year (0 to 365) on which a rule's change can fall, in any
// year, before its time of day.
struct DayRange {
    int first, last;
};

DayRange DaysOf(const detail::RuleDate& date) {
    switch (date.form) {
    case detail::RuleDate::Form::Julian: return {date.day - 1, date.day};
    case detail::RuleDate::Form::ZeroBased: return {date.day, date.day};
    case detail::RuleDate::Form::MonthWeekDay: break;
    }
    constexpr int kFirstDay[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int first = kFirstDay[date.month - 1];
    return {first, first + (date.month == 2 ? 29 : 31) + 1};
}

// Whether the C library's reading of the rule is the rule's: each change
// lies more than a rule time's reach and an offset (167 and 26 hours: nine
// days) inside its year, and the two lie further apart than twice that.
bool ReadsAsItsChanges(const detail::PosixTz& rule) {
    constexpr int kReach = 9;
    const DayRange start = DaysOf(rule.start), end = DaysOf(rule.end);
    const auto inside = [](DayRange r) { return r.first > kReach && r.last < 365 - kReach; };
    return inside(start) && inside(end) &&
           (start.last + 2 * kReach < end.first || end.last + 2 * kReach < start.first);
}

} // namespace

// Read once, by a run: kept away from the code every stamp runs.
[[gnu::cold]] std::optional<TimeZone> ParseLocalTzif(std::string_view bytes, std::string name) {
    if (!VersionedWithoutLeaps(bytes)) return std::nullopt;
    std::optional<TimeZone> parsed = ParseTzif(bytes, name);
    if (!parsed) return std::nullopt;
    detail::ZoneRules rules = std::move(*parsed).Rules();
    if (rules.after && rules.after->hasDst && !rules.changes.empty() &&
        (rules.changes.back() < 0 || !ReadsAsItsChanges(*rules.after)))
        return std::nullopt;

    // The type in force before the first change.
    std::size_t first = 0;
    while (first < rules.types.size() && rules.types[first].isDst)
        ++first;
    if (first == rules.types.size()) first = 0;
    if (rules.changes.empty()) {
        ZoneState only = rules.types[first];
        rules.types = {std::move(only)};
        rules.after.reset();
    } else if (first != 0) {
        std::swap(rules.types[0], rules.types[first]);
        for (std::uint8_t& type : rules.changeType)
            if (type == 0 || type == first) type = type == 0 ? std::uint8_t(first) : 0;
    }
    return TimeZone(std::move(name), std::move(rules));
}

} // namespace brezzet::zone
