// The zone a moment is shown in: the local zone by the system's rules, UTC
// (-utc), a zone of the time zone database or a fixed offset (-tz:).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "moment/moment.h"
#include "zone/time_zone.h"

namespace brezzet::moment {

class ShownZone {
  public:
    static ShownZone Local() { return ShownZone(Kind::kLocal); }
    // The local zone with the rules of the system's file attached, as
    // LocalZoneRules reads them: its offsets, moments and names come from the
    // rules' states, each what the C library gives, and a run keeps their
    // spans as for a database zone. It stays the local zone in all else.
    static ShownZone Local(zone::TimeZone rules) {
        ShownZone z(Kind::kLocal);
        z.rules_ = std::move(rules);
        return z;
    }
    static ShownZone Utc() { return ShownZone(Kind::kUtc); }
    static ShownZone Named(zone::TimeZone rules) {
        ShownZone z(Kind::kNamed);
        z.rules_ = std::move(rules);
        return z;
    }
    // A fixed offset east of UTC, in seconds, named as the offset
    // ("+05:30", "-08:00", "+00:00").
    static ShownZone Fixed(int utcOffset) {
        ShownZone z(Kind::kFixed);
        z.fixedOffset_ = utcOffset;
        return z;
    }

    // The zone's offset from UTC at a moment, in seconds east; none where the
    // system cannot tell.
    std::optional<int> OffsetAt(std::int64_t seconds) const;
    // The same as a function; it refers to this zone, which must outlive it.
    ZoneOffsetAt Offsets() const {
        return [this](std::int64_t seconds) { return OffsetAt(seconds); };
    }

    // The moment that the text names (InstantInZone in this zone). Where the
    // state of the zone's rules (StateRules) holds from a day before the civil time to a day
    // after, no other offset can show it: the moment follows from that
    // state's offset without a search. The state is kept in `kept` for the
    // next text, which a run of nearby civil times reads once.
    std::optional<Instant> InstantOf(const MomentText& text, zone::StateSpan& kept) const;

    // UTC (-utc).
    bool IsUtc() const { return kind_ == Kind::kUtc; }

    // The database zone's rules; null for the local zone and UTC.
    const zone::TimeZone* Rules() const { return kind_ == Kind::kNamed ? &*rules_ : nullptr; }

    // The rules whose states (and the spans they hold for) the zone's
    // moments follow: a database zone's, or those attached to the local
    // zone; null for the others.
    const zone::TimeZone* StateRules() const { return rules_ ? &*rules_ : nullptr; }

    // For the local zone without rules, the local zone with LocalZoneRules
    // attached, for a run that asks about many moments; none for any other
    // zone and where the system's file cannot be read so.
    std::optional<ShownZone> WithLocalRules() const;

    // The wall clock, offset and zone name at the moment.
    ZonedMoment MomentAt(Instant instant) const;

  private:
    enum class Kind { kLocal, kUtc, kNamed, kFixed };
    explicit ShownZone(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::optional<zone::TimeZone> rules_; // kNamed; kLocal when attached
    int fixedOffset_ = 0;                 // kFixed
};

// The local zone's rules from the TZif file that the C library reads for it
// (platform::LocalZoneFile), read as it reads them (zone::ParseLocalTzif):
// for every moment of the years 1 to 9999 the offset and name that
// localtime_r gives. None where TZ names no such file (a rule such as
// "EST5EDT" without a file of that name, TZ empty, Windows) or the file is
// not one whose reading is reproduced; the C library answers there.
std::optional<zone::TimeZone> LocalZoneRules();

// A fixed offset as ISO 8601 writes it, east positive: +hh:mm, +hhmm or +hh
// (or - for west), up to 23:59, or Z; in seconds. None for any other text.
std::optional<int> ReadFixedOffset(std::string_view text);

} // namespace brezzet::moment
