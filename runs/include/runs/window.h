// A time window over a log's records: a record is a line whose moment is
// found (its dated line) with the lines after it that have none. The window
// keeps the records whose moment is at or after its start and before its
// end; lines before the first dated line have no moment and are kept only
// when the window has neither end.
#pragma once

#include <optional>

#include "moment/moment.h"

namespace brezzet::runs {

struct TimeWindow {
    std::optional<moment::Instant> after;  // kept: at or after it
    std::optional<moment::Instant> before; // kept: before it
    // The caller states that the records are in time order: a run stops at
    // the first record at or after the end, and a file is searched for the
    // start.
    bool sorted = false;

    bool Bounded() const { return after || before; }

    bool Holds(moment::Instant instant) const {
        return !(after && Earlier(instant, *after)) && !(before && !Earlier(instant, *before));
    }

    static bool Earlier(moment::Instant a, moment::Instant b) {
        return a.seconds < b.seconds || (a.seconds == b.seconds && a.nanosecond < b.nanosecond);
    }
};

// The keep or drop decision of a run of lines, record by record: a dated
// line decides for itself and the undated lines after it.
class RecordGate {
  public:
    explicit RecordGate(const TimeWindow& window) : window_(window), keeps_(!window.Bounded()) {}

    // A line's moment, or none for an undated line: whether the line is kept.
    bool Line(const std::optional<moment::Instant>& moment) {
        if (moment && !done_) {
            if (window_.sorted && window_.before && !TimeWindow::Earlier(*moment, *window_.before))
                done_ = true;
            keeps_ = !done_ && window_.Holds(*moment);
        }
        return keeps_;
    }

    // Whether the current record is kept.
    bool Keeps() const { return keeps_; }

    // Sorted records have reached the window's end: nothing after is kept.
    bool Done() const { return done_; }

  private:
    TimeWindow window_;
    bool keeps_;
    bool done_ = false;
};

} // namespace brezzet::runs
