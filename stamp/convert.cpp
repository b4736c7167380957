#include "stamp/convert.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "frame/console.h"
#include "pieces/stamp_plan.h"
#include "reading/line_moment.h"
#include "stamp/line_loop.h"
#include "stamp/stamp_span.h"

namespace brezzet::stamp {

namespace {

// The bytes of a line's start in which its date is looked for; the rest of a
// longer line passes as it arrives.
constexpr std::size_t kLineHead = 4096;

// The output is collected and handed to the console stream in runs of a few
// KiB: one call for dozens of lines. The runs are small against the stream's
// block, so that the stream still decides where its writes end (a pipe takes
// at most a block in one write).
constexpr std::size_t kBatch = 4096;
constexpr std::size_t kBatchRoom = 2 * kBatch;

// The line's text without its "\n" or "\r\n".
std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

class ConvertedLines final : public LineMode {
  public:
    ConvertedLines(const StampLayout& layout, const StampSettings& settings, LanguageCode language,
                   frame::CoutStream& out)
        : out_(out), plan_(layout, language), settings_(settings), clock_(moment::ReadClock()),
          context_(ReadingContextOf(settings, clock_)),
          spanned_(pieces::Needs(layout, pieces::PieceNeeds::kSpan)),
          timed_(pieces::Needs(layout, pieces::PieceNeeds::kDurations)) {
        // Each line names its own moment: an -at: or -file: moment has no part.
        settings_.moment.reset();
        held_.reserve(kLineHead);
        batch_.resize(kBatchRoom);
        // Whether the console's form of printable ASCII is itself.
        String printable;
        for (char c = ' '; c <= '~'; ++c)
            printable += c;
        asciiKept_ = out_.ConsoleBytes(printable) == printable;
    }

    void Take(const LinePiece& piece) override {
        std::string_view bytes = piece.bytes;
        if (piece.startsLine) {
            held_.clear();
            holding_ = true;
        }
        if (!holding_) return Put(bytes);
        const bool ends = bytes.back() == '\n';
        if (held_.empty() && ends && bytes.size() <= kLineHead) {
            holding_ = false;
            return Convert(bytes);
        }
        const std::size_t taken = std::min(bytes.size(), kLineHead - held_.size());
        held_.append(bytes.substr(0, taken));
        if (held_.size() < kLineHead && !(ends && taken == bytes.size())) return;
        holding_ = false;
        Convert(held_);
        Put(bytes.substr(taken));
    }

    // What the read has given goes to the stream, which may be about to
    // write it.
    void EndRead() override { Send(); }

    void Finish() override {
        if (holding_ && !held_.empty()) Convert(held_);
        holding_ = false;
        Send();
    }

  private:
    void Put(std::string_view bytes) {
        if (bytes.empty()) return;
        if (bytes.size() > kBatchRoom - batched_) {
            Send();
            if (bytes.size() >= kBatch) return out_.PutRaw(bytes.data(), bytes.size());
        }
        std::memcpy(batch_.data() + batched_, bytes.data(), bytes.size());
        batched_ += bytes.size();
        if (batched_ >= kBatch) Send();
    }

    // The batch to the console stream.
    void Send() {
        if (batched_ > 0) out_.PutRaw(batch_.data(), batched_);
        batched_ = 0;
    }

    // The line (or its first bytes) with its date converted.
    void Convert(std::string_view line) {
        const std::optional<reading::LineMoment> found = reading::FindLineMoment(
            WithoutLineEnd(line), settings_.layout ? &*settings_.layout : nullptr,
            ReadingZoneOf(settings_), context_, &readingSpan_);
        if (!found) return Put(line);
        Put(line.substr(0, found->start));
        // The stamp in the console's form, which is the bytes themselves for
        // printable ASCII when the console keeps it.
        bool printable = false;
        const std::string_view stamp = StampOf(found->instant, printable);
        if (printable && asciiKept_) {
            Put(stamp);
        } else {
            Send();
            out_.PutBlock(stamp.data(), stamp.size());
        }
        Put(line.substr(found->start + found->length));
    }

    // The stamp of the line's moment, valid until the next; printable tells
    // whether it is printable ASCII.
    std::string_view StampOf(moment::Instant instant, bool& printable) {
        if (!converted_) first_ = previous_ = instant;
        converted_ = true;
        if (timed_) {
            durations_.elapsed = pieces::Duration::Between(first_, instant);
            durations_.delta = pieces::Duration::Between(previous_, instant);
        }
        previous_ = instant;
        const moment::ZonedMoment& moment = MomentOf(instant);
        if (spanned_) durations_.span = StampSpanOf(settings_, moment, clock_);
        return plan_.Build(moment, durations_, printable);
    }

    // The line's moment in the stamp's zone. A database zone's state is
    // looked up again only when a moment leaves the span of the last one,
    // and the date only on another day of the wall clock; UTC is one state
    // for ever.
    const moment::ZonedMoment& MomentOf(moment::Instant instant) {
        const zone::TimeZone* rules = settings_.zone.Rules();
        const bool utc = settings_.zone.IsUtc();
        if ((!rules && !utc) || settings_.start || settings_.shift)
            return moment_ = StampMomentOf(settings_, instant);
        if (utc) {
            if (!moment_.utc) moment_ = moment::MomentAt(instant, true);
        } else if (!zoneSpan_.state || instant.seconds < zoneSpan_.begin ||
                   (instant.seconds >= zoneSpan_.end &&
                    zoneSpan_.end != std::numeric_limits<std::int64_t>::max())) {
            zoneSpan_ = rules->SpanAt(instant.seconds);
            moment_.utcOffset = zoneSpan_.state->utcOffset;
            moment_.zoneName = zoneSpan_.state->abbreviation;
        }
        const std::int64_t wall = instant.seconds + moment_.utcOffset;
        const std::int64_t day = wall >= 0 ? wall / 86400 : (wall - 86399) / 86400;
        if (!dated_ || day != day_) {
            moment_.civil = moment::CivilFromSeconds(wall);
            day_ = day;
            dated_ = true;
        }
        const auto second = unsigned(wall - day * 86400); // unsigned divides faster
        moment_.civil.hour = int(second / 3600);
        moment_.civil.minute = int(second / 60 % 60);
        moment_.civil.second = int(second % 60);
        moment_.nanosecond = instant.nanosecond;
        moment_.epochSeconds = instant.seconds;
        return moment_;
    }

    frame::CoutStream& out_;
    pieces::StampPlan plan_;
    StampSettings settings_;
    moment::Instant clock_;
    reading::ReadingContext context_;
    bool spanned_;
    bool timed_; // the layout shows -elapsed: or -delta:
    bool asciiKept_ = false;
    String batch_; // of kBatchRoom bytes, the first batched_ of them to send
    std::size_t batched_ = 0;
    // The start of the current line, while its date may still be coming.
    String held_;
    bool holding_ = false;
    // The first and the previous converted line's moments.
    bool converted_ = false;
    moment::Instant first_, previous_;
    pieces::StampDurations durations_; // those the layout shows, of the last line
    zone::StateSpan readingSpan_;      // of the zone dates without an offset are read in
    zone::StateSpan zoneSpan_;
    moment::ZonedMoment moment_; // the last line's
    bool dated_ = false;         // moment_'s date is of day_
    std::int64_t day_ = 0;
};

} // namespace

void ConvertLines(const StampLayout& layout, const StampSettings& settings, LanguageCode language) {
    ConvertedLines mode(layout, settings, language, frame::ConsoleOutput());
    RunLineLoop(mode);
}

std::unique_ptr<LineMode> MakeConvertedLines(const StampLayout& layout,
                                             const StampSettings& settings, LanguageCode language,
                                             frame::CoutStream& out) {
    return std::make_unique<ConvertedLines>(layout, settings, language, out);
}

} // namespace brezzet::stamp
