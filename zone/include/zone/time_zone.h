// Time zones of the IANA time zone database: a zone's UTC offset, daylight
// saving time and abbreviation at any moment, by the database's full rules.
// The zones come from the system's database (TZif files) where it has them,
// else from a copy of the database built into the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "zone/zone_rules.h"
#include "zone/zone_state.h"

namespace brezzet::zone {

// The rules of one zone, as a value.
class TimeZone {
  public:
    // A zone named name with the rules, as ParseTzif and the built-in copy
    // make them.
    TimeZone(std::string name, detail::ZoneRules rules)
        : name_(std::move(name)), rules_(std::move(rules)) {}

    // The state at a moment given as seconds since 1970-01-01T00:00:00Z, any
    // int64: before the zone's first change its first type holds, after the
    // last one its TZ rule, which repeats every 400 years.
    ZoneState At(std::int64_t secondsSinceEpoch) const {
        return detail::StateAt(rules_, secondsSinceEpoch);
    }

    // The state with the moments it holds for (StateSpan), so that moments
    // near each other need one search.
    StateSpan SpanAt(std::int64_t secondsSinceEpoch) const {
        return detail::StateSpanAt(rules_, secondsSinceEpoch);
    }

    // The database's spelling of the zone's name ("Europe/Berlin"); for a
    // Windows zone name, the database zone it stands for.
    const std::string& Name() const { return name_; }

    // The rules as read: the changes, their types and the TZ rule.
    const detail::ZoneRules& Rules() const& { return rules_; }
    detail::ZoneRules Rules() && { return std::move(rules_); }

  private:
    std::string name_;
    detail::ZoneRules rules_;
};

// The zone of that name, or none. Names of the database match ignoring ASCII
// case ("europe/berlin" is Europe/Berlin); so do CLDR's Windows zone names
// ("W. Europe Standard Time"), on every platform. Refused without looking
// further: an empty name, an absolute path, a name with an empty part, and any
// character other than ASCII letters and digits, "/", "_", "-" and "+" (so no
// "." or ".." part either). On POSIX the system's database is read first (the
// folder of platform::ZoneInfoFolder); where it lacks the zone or its file is
// not valid TZif, and on Windows, the built-in copy answers.
std::optional<TimeZone> FindTimeZone(std::string_view name);

// The zone that TZif data describes (versions 1 to 4, RFC 8536 and RFC 9636),
// named name; none when the data is malformed in any way. Reads the 64-bit
// data of version 2 and later files and the footer's TZ rule; leap second
// records are passed over.
std::optional<TimeZone> ParseTzif(std::string_view bytes, std::string name);

// The zone that TZif data describes as the C library reads it for the local
// zone (localtime_r): none where the C library would read it otherwise than
// as the rules ParseTzif gives, made to show what the C library shows (see
// local_tzif.cpp for the corners), or where it is malformed.
std::optional<TimeZone> ParseLocalTzif(std::string_view bytes, std::string name);

} // namespace brezzet::zone
