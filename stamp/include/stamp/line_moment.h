// The moment a line of -convert starts with: where it stands in the line and
// the instant it names, read as -at: reads its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "moment/moment.h"
#include "moment/reading_context.h"
#include "stamp/settings.h"

namespace brezzet::stamp {

struct LineMoment {
    std::size_t start = 0;  // the first byte of the date's text
    std::size_t length = 0; // its bytes
    moment::Instant instant;
};

// The date at the line's start, after blanks and an optional "[" (both kept
// out of the date), the longest text that reads; with a layout (-in:), the
// first place in the line's first 4 KiB where the layout reads. None when no
// date stands there or it names no moment in the zone. A run of lines passes
// kept from one line to the next, the reading zone's state that its dates
// without an offset were last read in (ShownZone::InstantOf).
std::optional<LineMoment> FindLineMoment(std::string_view line, const StampSettings& settings,
                                         const moment::ReadingContext& context,
                                         zone::StateSpan* kept = nullptr);

} // namespace brezzet::stamp
