// The moment a line of -convert starts with: where it stands in the line and
// the instant it names, read as -at: reads its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "moment/moment.h"
#include "moment/shown_zone.h"
#include "reading/layout.h"
#include "reading/reading_context.h"

namespace brezzet::reading {

struct LineMoment {
    std::size_t start = 0;  // the first byte of the date's text
    std::size_t length = 0; // its bytes
    moment::Instant instant;
};

// The date at the line's start, after blanks and an optional "[" (both kept
// out of the date), the longest text that reads; with a layout (-in:), the
// first place in the line's first 4 KiB where the layout reads. Dates
// without an offset are in the zone given. None when no date stands there or
// it names no moment in the zone. A run of lines passes kept from one line to
// the next, the zone's state that its dates without an offset were last read
// in (ShownZone::InstantOf).
std::optional<LineMoment> FindLineMoment(std::string_view line, const Layout* layout,
                                         const moment::ShownZone& zone,
                                         const ReadingContext& context,
                                         zone::StateSpan* kept = nullptr);

} // namespace brezzet::reading
