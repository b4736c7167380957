#include "stamp/line_moment.h"

#include "moment/layout.h"
#include "moment/moment_reader.h"

namespace brezzet::stamp {

namespace {

// The moment of a date read in a line. One with a written offset, the usual
// case of a log, needs no look-up of the reading zone.
std::optional<moment::Instant> InstantOf(const moment::MomentText& text,
                                         const StampSettings& settings) {
    if (std::optional<moment::Instant> fixed = moment::FixedInstantOf(text)) return fixed;
    return moment::InstantInZone(text, ReadingZoneOf(settings).Offsets());
}

} // namespace

std::optional<LineMoment> FindLineMoment(std::string_view line, const StampSettings& settings,
                                         const moment::ReadingContext& context) {
    if (settings.layout) { // the first place where the layout reads
        std::optional<moment::LayoutMatch> match =
            moment::FindByLayout(*settings.layout, line, context);
        if (!match) return std::nullopt;
        std::optional<moment::Instant> instant = InstantOf(match->moment, settings);
        if (!instant) return std::nullopt;
        return LineMoment{match->start, match->length, *instant};
    }
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    if (start < line.size() && line[start] == '[') ++start;
    std::optional<moment::FoundMoment> found =
        moment::FindMomentAtStart(line.substr(start), context);
    if (!found) return std::nullopt;
    std::optional<moment::Instant> instant = InstantOf(found->moment, settings);
    if (!instant) return std::nullopt;
    return LineMoment{start, found->length, *instant};
}

} // namespace brezzet::stamp
