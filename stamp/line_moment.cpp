/*
 * Finds the moment a line carries and turns it into an instant, together with its place in the
 * line. A compiled layout in the settings decides alone; without one, the known forms are tried at
 * the beginning of the line. Both ways resolve the text in the reading zone.
 */
#include "stamp/line_moment.h"

#include "moment/layout.h"
#include "moment/moment_reader.h"

namespace brezzet::stamp {

std::optional<LineMoment> FindLineMoment(std::string_view line, const StampSettings& settings,
                                         const moment::ReadingContext& context,
                                         zone::StateSpan* kept) {
    zone::StateSpan own;
    zone::StateSpan& span = kept ? *kept : own;
    if (settings.layout) { // the first place where the layout reads
        std::optional<moment::LayoutMatch> match =
            moment::FindByLayout(*settings.layout, line, context);
        // A line that the layout does not match gives none; the forms below are not tried.
        if (!match) return std::nullopt;
        std::optional<moment::Instant> instant =
            ReadingZoneOf(settings).InstantOf(match->moment, span);
        if (!instant) return std::nullopt;
        return LineMoment{match->start, match->length, *instant};
    }
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    // For " [" before the moment, start becomes 2, and found->length counts from there.
    if (start < line.size() && line[start] == '[') ++start;
    std::optional<moment::FoundMoment> found =
        moment::FindMomentAtStart(line.substr(start), context);
    if (!found) return std::nullopt;
    std::optional<moment::Instant> instant = ReadingZoneOf(settings).InstantOf(found->moment, span);
    if (!instant) return std::nullopt;
    return LineMoment{start, found->length, *instant};
}

} // namespace brezzet::stamp
