// The zone a stamp is shown in: the local zone by the system's rules, UTC
// (-utc), or a zone of the time zone database (-tz:).
#pragma once

#include <cstdint>
#include <optional>

#include "stamp/moment.h"

namespace brezzet::stamp {

class StampZone {
  public:
    static StampZone Local() { return StampZone(Kind::kLocal); }
    static StampZone Utc() { return StampZone(Kind::kUtc); }

    bool IsUtc() const { return kind_ == Kind::kUtc; }

    // The zone's offset from UTC at a moment, in seconds east; none where the
    // system cannot tell.
    std::optional<int> OffsetAt(std::int64_t seconds) const;
    ZoneOffsetAt Offsets() const {
        return [this](std::int64_t seconds) { return OffsetAt(seconds); };
    }

    // The wall clock, offset and zone name at the moment.
    StampMoment MomentAt(Instant instant) const;

  private:
    enum class Kind { kLocal, kUtc };
    explicit StampZone(Kind kind) : kind_(kind) {}

    Kind kind_;
};

} // namespace brezzet::stamp
