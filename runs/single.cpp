/*
 * Turns one clock reading into a stamp's text, and a stamp's text into console bytes; the line
 * prefixes of -lines go through the second step too.
 */
#include "runs/single.h"

namespace brezzet::runs {

String SingleStamp(const pieces::StampLayout& layout, LanguageCode language, const Moments& moments,
                   moment::Instant clockReading, std::int64_t sinceStart) {
    const moment::ZonedMoment moment = moments.MomentAt(clockReading);
    pieces::StampDurations durations{sinceStart, sinceStart};
    // Measured from the stamp's own moment, which the settings may have shifted, not from the raw
    // reading.
    if (pieces::Needs(layout, pieces::PieceNeeds::kSpan))
        durations.span = moments.SpanOf(moment, clockReading);
    if (pieces::Needs(layout, pieces::PieceNeeds::kRelative))
        durations.relative = moments.RelativeOf(moment, clockReading);
    return pieces::BuildStamp(layout, moment, language, durations);
}

String StampBytes(const pieces::StampLayout& layout, std::string_view stamp,
                  const frame::CoutStream& out) {
    if (!pieces::WritesWhole(layout)) return out.ConsoleBytes(stamp);
    String bytes;
    std::size_t from = 0;
    // Line ends are copied past ConsoleBytes, which would write "\n" as CR LF: "a\r\nb" converts
    // "a", an empty run and "b" apart.
    for (std::size_t i = 0; i < stamp.size(); ++i)
        if (stamp[i] == '\n' || stamp[i] == '\r') {
            bytes += out.ConsoleBytes(stamp.substr(from, i - from));
            bytes += stamp[i];
            from = i + 1;
        }
    return bytes += out.ConsoleBytes(stamp.substr(from));
}

} // namespace brezzet::runs
