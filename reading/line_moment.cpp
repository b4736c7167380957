/*
 * Finds the moment a line carries, by the layout if one is given, else by the known forms at the
 * line's start, and converts it to an instant through the zone; failure at either step gives
 * nothing.
 */
#include "reading/line_moment.h"

#include "reading/moment_reader.h"

namespace brezzet::reading {

std::optional<LineMoment> FindLineMoment(std::string_view line, const Layout* layout,
                                         const moment::ShownZone& zone,
                                         const ReadingContext& context, zone::StateSpan* kept) {
    zone::StateSpan own;
    // With kept, the span outlasts this call and the caller can pass it again.
    zone::StateSpan& span = kept ? *kept : own;
    if (layout) { // the first place where the layout reads
        std::optional<Found> match = FindByLayout(*layout, line, context);
        if (!match) return std::nullopt;
        std::optional<moment::Instant> instant = zone.InstantOf(match->moment, span);
        if (!instant) return std::nullopt;
        return LineMoment{match->start, match->length, *instant};
    }
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    if (start < line.size() && line[start] == '[') ++start;
    std::optional<Found> found = FindMomentAtStart(line.substr(start), context);
    if (!found) return std::nullopt;
    std::optional<moment::Instant> instant = zone.InstantOf(found->moment, span);
    if (!instant) return std::nullopt;
    // The length counts from start, not from the line's beginning: two blanks and "[" give start
    // 3.
    return LineMoment{start, found->length, *instant};
}

} // namespace brezzet::reading
