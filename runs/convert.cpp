#include "runs/convert.h"

#include <optional>

#include "pieces/stamp_plan.h"
#include "reading/line_moment.h"
#include "runs/batch_writer.h"
#include "runs/filter.h"
#include "runs/line_dating.h"
#include "runs/line_head.h"
#include "runs/moment_cache.h"
#include "runs/single.h"
#include "runs/source.h"

namespace brezzet::runs {

namespace {

// Whether the console's form of printable ASCII is itself.
bool KeepsAscii(const frame::CoutStream& out) {
    String printable;
    for (char c = ' '; c <= '~'; ++c)
        printable += c;
    return out.ConsoleBytes(printable) == printable;
}

// Every line with its head's date replaced by the stamp of its moment: the
// head held (LineHead), its date read (reading::FindLineMoment), the moment
// put on the stamp's zone (MomentCache, or the command's moments), the stamp
// built by the compiled plan, and the output batched (BatchWriter). Under a
// window, only the records it keeps (RecordGate), on their dated lines'
// moments.
class ConvertedLines final : public LineMode {
  public:
    ConvertedLines(const pieces::StampLayout& layout, LanguageCode language,
                   const LineMoments& moments, frame::CoutStream& out, const TimeWindow& window)
        : gate_(window), moments_(moments), dates_(moments.Dates()), plan_(layout, language),
          batch_(out), clock_(moments.ClockReading()),
          spanned_(pieces::Needs(layout, pieces::PieceNeeds::kSpan)),
          relative_(pieces::Needs(layout, pieces::PieceNeeds::kRelative)),
          timed_(pieces::Needs(layout, pieces::PieceNeeds::kDurations)),
          asciiKept_(KeepsAscii(out)), layout_(layout), out_(out),
          whole_(pieces::WritesWhole(layout)) {
        if (const moment::ShownZone* zone = moments.PlainZone()) {
            if (MomentCache::Serves(*zone))
                cache_.emplace(*zone);
            else
                unserved_ = zone;
        }
    }

    void Take(const LinePiece& piece) override {
        if (gate_.Done()) return;
        const LineHead::Part part = head_.Take(piece);
        if (part.complete) Convert(part.head);
        if (gate_.Keeps()) batch_.Put(part.rest);
    }

    // What the read has given goes to the stream, which may be about to
    // write it.
    void EndRead() override { batch_.Send(); }

    void Finish() override {
        if (const std::string_view held = head_.Finish(); !held.empty() && !gate_.Done())
            Convert(held);
        batch_.Send();
    }

    bool Done() const override { return gate_.Done(); }

  private:
    // The line (or its first bytes) with its date converted.
    void Convert(std::string_view line) {
        const std::optional<reading::LineMoment> found = reading::FindLineMoment(
            LineText(line), dates_.layout, dates_.zone, dates_.context, &readingSpan_);
        if (!gate_.Line(found ? std::optional(found->instant) : std::nullopt)) return;
        if (!found) return batch_.Put(line);
        batch_.Put(line.substr(0, found->start));
        // The stamp in the console's form, which is the bytes themselves for
        // printable ASCII when the console keeps it.
        bool printable = false;
        const std::string_view stamp = StampOf(found->instant, printable);
        if (printable && asciiKept_)
            batch_.Put(stamp);
        else if (whole_)
            batch_.Put(StampBytes(layout_, stamp, out_));
        else
            batch_.PutConverted(stamp);
        batch_.Put(line.substr(found->start + found->length));
    }

    // The stamp of the line's moment, valid until the next; printable tells
    // whether it is printable ASCII.
    std::string_view StampOf(moment::Instant instant, bool& printable) {
        if (converted_ && unserved_) ReadLocalRules();
        if (!converted_) first_ = previous_ = instant;
        converted_ = true;
        if (timed_) {
            durations_.elapsed = pieces::Duration::Between(first_, instant);
            durations_.delta = pieces::Duration::Between(previous_, instant);
        }
        previous_ = instant;
        const moment::ZonedMoment& moment =
            cache_ ? cache_->At(instant) : (moment_ = moments_.MomentAt(instant));
        if (spanned_) durations_.span = moments_.SpanOf(moment, clock_);
        if (relative_) durations_.relative = moments_.RelativeOf(moment, clock_);
        return plan_.Build(moment, durations_, printable);
    }

    // From the second line on: the local zone's rules read once from the
    // system's file, where that gives what the C library gives, so that the
    // cache serves it.
    [[gnu::cold]] [[gnu::noinline]] void ReadLocalRules() {
        ruled_ = unserved_->WithLocalRules();
        if (ruled_) cache_.emplace(*ruled_);
        unserved_ = nullptr;
    }

    RecordGate gate_;
    const LineMoments& moments_;
    const DateReading dates_;
    pieces::StampPlan plan_;
    BatchWriter batch_;
    LineHead head_;
    std::optional<MomentCache> cache_; // for a zone it serves, when nothing changes the moments
    // The plain zone the cache does not serve, until the second line asks;
    // then the local zone with its rules, when they can be read.
    const moment::ShownZone* unserved_ = nullptr;
    std::optional<moment::ShownZone> ruled_;
    moment::Instant clock_;
    bool spanned_;
    bool relative_;
    bool timed_; // the layout shows -elapsed: or -delta:
    bool asciiKept_;
    const pieces::StampLayout& layout_;
    const frame::CoutStream& out_;
    bool whole_; // another program's format text writes the stamp: its line ends stand
    zone::StateSpan readingSpan_; // of the zone dates without an offset were last read in
    // The first and the previous converted line's moments.
    bool converted_ = false;
    moment::Instant first_, previous_;
    pieces::StampDurations durations_; // those the layout shows, of the last line
    moment::ZonedMoment moment_;       // the last line's, when the cache has no part
};

} // namespace

void ConvertLines(const pieces::StampLayout& layout, LanguageCode language,
                  const LineMoments& moments, const TimeWindow& window) {
    frame::CoutStream& out = frame::ConsoleOutput();
    ConvertedLines mode(layout, language, moments, out, window);
    StandardInput input;
    RunWindowed(input, mode, window, moments.Dates(), out);
}

std::unique_ptr<LineMode> MakeConvertedLines(const pieces::StampLayout& layout,
                                             LanguageCode language, const LineMoments& moments,
                                             frame::CoutStream& out, const TimeWindow& window) {
    return std::make_unique<ConvertedLines>(layout, language, moments, out, window);
}

} // namespace brezzet::runs
