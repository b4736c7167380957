#include "runs/lines.h"

#include <memory>

#include "platform/platform.h"
#include "runs/single.h"
#include "runs/source.h"

namespace brezzet::runs {

namespace {

// The bytes written before a line: the stamp and the separator in their
// console form. Built again only when what they show changes, so a fixed
// moment (-at:) is formatted once for the whole run.
class LinePrefix {
  public:
    LinePrefix(const pieces::StampLayout& layout, LanguageCode language, const String& separator,
               const frame::CoutStream& out)
        : layout_(layout), language_(language), separator_(separator), out_(out),
          timed_(pieces::Needs(layout, pieces::PieceNeeds::kDurations)) {}

    const String& For(const moment::ZonedMoment& moment, pieces::StampDurations durations) {
        if (!timed_) durations.elapsed = durations.delta = 0;
        if (built_ && moment == moment_ && durations.elapsed == durations_.elapsed &&
            durations.delta == durations_.delta && durations.span == durations_.span &&
            durations.relative == durations_.relative)
            return bytes_;
        moment_ = moment;
        durations_ = durations;
        built_ = true;
        bytes_ =
            StampBytes(layout_, pieces::BuildStamp(layout_, moment, language_, durations), out_) +
            out_.ConsoleBytes(separator_);
        return bytes_;
    }

  private:
    const pieces::StampLayout& layout_;
    LanguageCode language_;
    const String& separator_;
    const frame::CoutStream& out_;
    bool timed_;
    bool built_ = false;
    moment::ZonedMoment moment_;
    pieces::StampDurations durations_;
    String bytes_;
};

// Every line after the stamp of the moment its first byte was read.
class StampedLines final : public LineMode {
  public:
    StampedLines(const pieces::StampLayout& layout, LanguageCode language, const Moments& moments,
                 const String& separator, std::int64_t start, frame::CoutStream& out)
        : out_(out), moments_(moments), prefix_(layout, language, separator, out), start_(start),
          previousArrival_(start), spanned_(pieces::Needs(layout, pieces::PieceNeeds::kSpan)),
          relative_(pieces::Needs(layout, pieces::PieceNeeds::kRelative)) {}

    void StartRead() override {
        // Every line that starts in this read arrived now.
        arrival_ = platform::ReadMonotonicClock();
        const moment::Instant clock = moment::ReadClock();
        moment_ = moments_.MomentAt(clock);
        // The span from this read's moment, as every line of the read shows it.
        span_ = spanned_ ? moments_.SpanOf(moment_, clock) : moment::Span{};
        relativeAmount_ =
            relative_ ? moments_.RelativeOf(moment_, clock) : moment::RelativeAmount{};
        laterPrefix_ = nullptr;
        first_ = true;
    }

    void Take(const LinePiece& piece) override {
        if (piece.startsLine) {
            // The first line of the read follows one of an earlier read (or
            // the start); the others arrived together with it: their delta
            // is 0.
            const String* bytes = laterPrefix_;
            if (first_) {
                bytes = &prefix_.For(moment_, {arrival_ - start_, arrival_ - previousArrival_,
                                               span_, relativeAmount_});
                previousArrival_ = arrival_;
                first_ = false;
            } else if (!bytes) {
                bytes = laterPrefix_ =
                    &prefix_.For(moment_, {arrival_ - start_, 0, span_, relativeAmount_});
            }
            out_.PutRaw(bytes->data(), bytes->size());
        }
        out_.PutRaw(piece.bytes.data(), piece.bytes.size());
    }

  private:
    frame::CoutStream& out_;
    const Moments& moments_;
    LinePrefix prefix_;
    std::int64_t start_;
    std::int64_t previousArrival_;
    bool spanned_;
    bool relative_;
    moment::RelativeAmount relativeAmount_;
    // The read's own.
    std::int64_t arrival_ = 0;
    moment::ZonedMoment moment_;
    moment::Span span_;
    const String* laterPrefix_ = nullptr;
    bool first_ = true;
};

} // namespace

void StampLines(const pieces::StampLayout& layout, LanguageCode language, const Moments& moments,
                const String& separator, std::int64_t start) {
    frame::CoutStream& out = frame::ConsoleOutput();
    StampedLines mode(layout, language, moments, separator, start, out);
    StandardInput input;
    RunLineLoop(input, mode, out);
}

std::unique_ptr<LineMode> MakeStampedLines(const pieces::StampLayout& layout, LanguageCode language,
                                           const Moments& moments, const String& separator,
                                           std::int64_t start, frame::CoutStream& out) {
    return std::make_unique<StampedLines>(layout, language, moments, separator, start, out);
}

} // namespace brezzet::runs
