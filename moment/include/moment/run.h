// A run of moments (-every:STEP): element k is the start shifted by k times
// the step, as one shift from the start (January 31 and a month: February
// 29, March 31, April 30), never the element before plus a step. Pure
// arithmetic over a zone's offsets, as ShiftBy does it.
#pragma once

#include <cstdint>
#include <optional>

#include "moment/civil_time.h"
#include "moment/day_set.h"
#include "moment/instant.h"
#include "moment/shift.h"
#include "moment/shown_zone.h"
#include "zone/zone_state.h"

namespace brezzet::moment {

// The shift k times over; none where a sum passes 64 bits.
std::optional<Shift> TimesShift(const Shift& step, std::int64_t k);

class MomentRun {
  public:
    // The zone and the workweek (for business days; none: Saturday and
    // Sunday) must outlive the run.
    MomentRun(Instant start, const Shift& step, const ShownZone& zone, const DaySet* workweek);

    // Element k (element 0 the start); none where it cannot be taken (its
    // wall clock leaves the years 1 to 9999). ShiftBy(start, k times the
    // step), which for a step of calendar units alone in UTC or a zone with
    // state rules (ShownZone::StateRules: a database zone, the local zone
    // with its rules attached) is worked out from the start's wall clock, and
    // from the zone's state of the element before when the element's moment
    // lies further inside that state than the zone's offsets lie apart (no
    // other offset can show its wall clock then).
    std::optional<Instant> At(std::int64_t k) const;

    // Which way the run goes: the sign of element 1 against element 0; 0
    // when the step moves no element (element 1 is the start, or cannot be
    // taken from it).
    int Direction() const;

  private:
    // The element of a step of calendar units on the wall clock of UTC or a
    // zone with state rules; none where ShiftBy must work it out.
    std::optional<Instant> Quick(const Shift& shift) const;

    Instant start_;
    Shift step_;
    const ShownZone& zone_;
    ZoneOffsetAt offsetAt_;
    const DaySet* workweek_;
    std::optional<CivilTime> startWall_; // for Quick, when it serves
    std::int64_t spread_ = 0;            // how far the zone's offsets lie apart
    mutable zone::StateSpan span_;       // of the last element's state
};

} // namespace brezzet::moment
