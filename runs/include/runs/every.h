// -every:STEP: a run of stamps, one a line, of the moments of a run
// (moment/run.h) instead of lines of standard input: each stamp built by the
// compiled plan of pieces/, the lines batched to the console stream.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/console.h"
#include "moment/day_set.h"
#include "moment/run.h"
#include "moment/shown_zone.h"
#include "pieces/stamp_layout.h"
#include "runs/moments.h"

namespace brezzet::runs {

// Which elements of the run are written, and where it ends.
struct RunOfStamps {
    const moment::MomentRun& run;
    int direction = 1;             // the run's: 1 forward, -1 back
    const moment::ShownZone& zone; // the stamps' zone
    // Elements whose date on the zone's wall clock is in the set are left
    // out; they still count as steps.
    const moment::DaySet& skip;
    // The last element at or before this moment (at or after it, for a run
    // that goes back).
    std::optional<moment::Instant> to;
    // The run ends once this many elements are written.
    std::optional<std::int64_t> count;
};

// Writes the run's stamps to out, each line ended by the platform's line end
// (the last one too): element k is run.At(k), shown on the zone's wall clock;
// -span: runs from each element to the other end or the clock's reading, and
// -elapsed: and -delta: count sinceStart. The run ends where its bounds say,
// where an element cannot be taken (past the year 9999), or when a write
// fails (its reader has gone away: the run ends quietly).
void StampRun(const pieces::StampLayout& layout, LanguageCode language, const RunOfStamps& run,
              const Moments& moments, moment::Instant clockReading, std::int64_t sinceStart,
              frame::CoutStream& out);

} // namespace brezzet::runs
