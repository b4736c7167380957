/*
 * Passes the lines of records inside a time window through as raw bytes, and chooses where reading
 * starts for a line mode under a window. The mode still judges the lines it is given, since the
 * offset found by bisection may lie before the first record to keep.
 */
#include "runs/filter.h"

#include "runs/batch_writer.h"
#include "runs/bisection.h"
#include "runs/line_dating.h"
#include "runs/line_head.h"

namespace brezzet::runs {

namespace {

// Every line of a record the window keeps, raw: the head held until the
// line's moment can be found (LineHead), the record's decision made on its
// dated line (RecordGate), the kept bytes batched (BatchWriter).
class FilteredLines final : public LineMode {
  public:
    FilteredLines(const TimeWindow& window, const DateReading& dates, frame::CoutStream& out)
        : gate_(window), dating_(dates), batch_(out) {}

    void Take(const LinePiece& piece) override {
        if (gate_.Done()) return;
        const LineHead::Part part = head_.Take(piece);
        // The gate must judge the head first, because Keeps then answers for the rest of the same
        // line.
        if (part.complete && gate_.Line(dating_.MomentOf(part.head))) batch_.Put(part.head);
        if (gate_.Keeps()) batch_.Put(part.rest);
    }

    void EndRead() override { batch_.Send(); }

    void Finish() override {
        const std::string_view held = head_.Finish();
        // A last line without a line end may still be held here, so it gets its decision now,
        // unless the gate is already done.
        if (!held.empty() && !gate_.Done() && gate_.Line(dating_.MomentOf(held))) batch_.Put(held);
        batch_.Send();
    }

    bool Done() const override { return gate_.Done(); }

  private:
    RecordGate gate_;
    LineDating dating_;
    BatchWriter batch_;
    LineHead head_;
};

} // namespace

std::unique_ptr<LineMode> MakeFilteredLines(const TimeWindow& window, const DateReading& dates,
                                            frame::CoutStream& out) {
    return std::make_unique<FilteredLines>(window, dates, out);
}

void RunWindowed(Source& source, LineMode& mode, const TimeWindow& window, const DateReading& dates,
                 frame::CoutStream& out) {
    std::int64_t size = 0;
    // Bisection needs time order, a start to look for and reads at an offset; otherwise the source
    // is read from its front. A file of 64 KiB is first probed at 32 KiB, one of 16 KiB or less is
    // read from 0.
    if (!window.sorted || !window.after || !source.CanSeek(size))
        return RunLineLoop(source, mode, out);
    LineDating dating(dates);
    const std::int64_t start = FindWindowStart(
        source, size, *window.after, [&](std::string_view head) { return dating.MomentOf(head); });
    OffsetSource rest(source, start);
    RunLineLoop(rest, mode, out);
}

void FilterLines(const TimeWindow& window, const DateReading& dates) {
    frame::CoutStream& out = frame::ConsoleOutput();
    FilteredLines mode(window, dates, out);
    StandardInput input;
    RunWindowed(input, mode, window, dates, out);
}

} // namespace brezzet::runs
