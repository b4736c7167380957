// A line's moment as -convert finds it: its head (the line's first 4 KiB, as
// LineHead holds it) without its line end, read by reading::FindLineMoment
// with the run's way of reading dates. One finder for every mode, so that a
// record's start is the same wherever it is looked for.
#pragma once

#include <optional>
#include <string_view>

#include "reading/line_moment.h"
#include "runs/moments.h"
#include "zone/zone_state.h"

namespace brezzet::runs {

// The line's text without its "\n" or "\r\n".
inline std::string_view LineText(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

class LineDating {
  public:
    // The reading's parts must outlive the finder.
    explicit LineDating(const DateReading& dates) : dates_(dates) {}

    // The date in the line's head (with or without its line end).
    std::optional<reading::LineMoment> Find(std::string_view head) {
        return reading::FindLineMoment(LineText(head), dates_.layout, dates_.zone, dates_.context,
                                       &span_);
    }

    std::optional<moment::Instant> MomentOf(std::string_view head) {
        const std::optional<reading::LineMoment> found = Find(head);
        if (!found) return std::nullopt;
        return found->instant;
    }

  private:
    DateReading dates_;
    zone::StateSpan span_; // of the zone dates without an offset were last read in
};

} // namespace brezzet::runs
