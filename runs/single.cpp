#include "runs/single.h"

namespace brezzet::runs {

String SingleStamp(const pieces::StampLayout& layout, LanguageCode language, const Moments& moments,
                   moment::Instant clockReading, std::int64_t sinceStart) {
    const moment::ZonedMoment moment = moments.MomentAt(clockReading);
    pieces::StampDurations durations{sinceStart, sinceStart};
    if (pieces::Needs(layout, pieces::PieceNeeds::kSpan))
        durations.span = moments.SpanOf(moment, clockReading);
    return pieces::BuildStamp(layout, moment, language, durations);
}

} // namespace brezzet::runs
