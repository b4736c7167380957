#include "stamp/lines.h"

#include <memory>

#include "frame/console.h"
#include "option_names.h"
#include "platform/platform.h"
#include "stamp/line_splitter.h"
#include "stamp/stamp_span.h"

namespace brezzet::stamp {

namespace {

// One read takes at most this many bytes: large enough that a fast producer's
// lines go out in full blocks, small enough to stay out of the way.
constexpr std::size_t kReadSize = 128 * 1024;

bool HasDurations(const StampLayout& layout) {
    return HasPiece(layout, Piece::kElapsed) || HasPiece(layout, Piece::kDelta);
}

// The bytes written before a line: the stamp and the separator in their
// console form. Built again only when what they show changes, so a fixed
// moment (-at:) is formatted once for the whole run.
class LinePrefix {
  public:
    LinePrefix(const StampLayout& layout, LanguageCode language, const String& separator)
        : layout_(layout), language_(language), separator_(separator),
          timed_(HasDurations(layout)) {}

    const String& For(const moment::StampMoment& moment, StampDurations durations) {
        if (!timed_) durations.elapsed = durations.delta = 0;
        if (built_ && moment == moment_ && durations.elapsed == durations_.elapsed &&
            durations.delta == durations_.delta && durations.span == durations_.span)
            return bytes_;
        moment_ = moment;
        durations_ = durations;
        built_ = true;
        bytes_ = frame::ConsoleOutput().ConsoleBytes(
            BuildStamp(layout_, moment, language_, durations) + separator_);
        return bytes_;
    }

  private:
    const StampLayout& layout_;
    LanguageCode language_;
    const String& separator_;
    bool timed_;
    bool built_ = false;
    moment::StampMoment moment_;
    StampDurations durations_;
    String bytes_;
};

} // namespace

std::optional<String> ReadLineSeparator(const OptionList& options) {
    std::optional<String> separator;
    for (const String& entry : options) {
        if (!BeginsWith(entry, kLinesOption)) continue;
        const std::string_view rest = std::string_view(entry).substr(kLinesOption.size());
        separator = !rest.empty() && rest[0] == ':' ? String(rest.substr(1)) : String(" ");
    }
    return separator;
}

void StampLines(const StampLayout& layout, const StampSettings& settings, LanguageCode language,
                const String& separator, std::int64_t start) {
    frame::CoutStream& out = frame::ConsoleOutput();
    LinePrefix prefix(layout, language, separator);
    const bool spanned = HasPiece(layout, Piece::kSpan);
    const std::unique_ptr<char[]> buffer(new char[kReadSize]);
    LineSplitter splitter;
    std::int64_t previousArrival = start;
    for (;;) {
        if (platform::StandardInputWouldWait()) out.Flush();
        if (out.ReaderGone()) return;
        const std::ptrdiff_t count = platform::ReadStandardInput(buffer.get(), kReadSize);
        if (count <= 0) return;
        // Every line that starts in this read arrived now.
        const std::int64_t arrival = platform::ReadMonotonicClock();
        const moment::Instant clock = moment::ReadClock();
        const moment::StampMoment moment = StampMomentOf(settings, clock);
        // The span from this read's moment, as every line of the read shows it.
        const moment::Span span = spanned ? StampSpanOf(settings, moment, clock) : moment::Span{};
        // The first line of the read follows one of an earlier read (or the
        // start); the others arrived together with it: their delta is 0.
        const String* laterPrefix = nullptr;
        bool first = true;
        splitter.Feed(std::string_view(buffer.get(), std::size_t(count)));
        for (LinePiece piece; splitter.Next(piece);) {
            if (piece.startsLine) {
                const String* bytes = laterPrefix;
                if (first) {
                    bytes = &prefix.For(moment, {arrival - start, arrival - previousArrival, span});
                    previousArrival = arrival;
                    first = false;
                } else if (!bytes) {
                    bytes = laterPrefix = &prefix.For(moment, {arrival - start, 0, span});
                }
                out.PutRaw(bytes->data(), bytes->size());
            }
            out.PutRaw(piece.bytes.data(), piece.bytes.size());
        }
    }
}

} // namespace brezzet::stamp
