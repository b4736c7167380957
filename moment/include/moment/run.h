// A run of moments (-every:STEP): element k is the start shifted by k times
// the step, as one shift from the start (January 31 and a month: February
// 29, March 31, April 30), never the element before plus a step. Pure
// arithmetic over a zone's offsets, as ShiftBy does it.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "moment/day_set.h"
#include "moment/instant.h"
#include "moment/shift.h"

namespace brezzet::moment {

// The shift k times over; none where a sum passes 64 bits.
std::optional<Shift> TimesShift(const Shift& step, std::int64_t k);

class MomentRun {
  public:
    // The workweek (for business days; none: Saturday and Sunday) must
    // outlive the run.
    MomentRun(Instant start, const Shift& step, ZoneOffsetAt offsetAt, const DaySet* workweek)
        : start_(start), step_(step), offsetAt_(std::move(offsetAt)), workweek_(workweek) {}

    // Element k (element 0 the start); none where it cannot be taken (its
    // wall clock leaves the years 1 to 9999).
    std::optional<Instant> At(std::int64_t k) const;

    // Which way the run goes: the sign of element 1 against element 0; 0
    // when the step moves no element (element 1 is the start, or cannot be
    // taken from it).
    int Direction() const;

  private:
    Instant start_;
    Shift step_;
    ZoneOffsetAt offsetAt_;
    const DaySet* workweek_;
};

} // namespace brezzet::moment
