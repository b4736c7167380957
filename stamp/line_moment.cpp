#include "stamp/line_moment.h"

#include "moment/moment_reader.h"

namespace brezzet::stamp {

std::optional<LineMoment> FindLineMoment(std::string_view line, const StampSettings& settings,
                                         const moment::ReadingContext& context) {
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    if (start < line.size() && line[start] == '[') ++start;
    std::optional<moment::FoundMoment> found =
        moment::FindMomentAtStart(line.substr(start), context);
    if (!found) return std::nullopt;
    std::optional<moment::Instant> instant =
        moment::InstantInZone(found->moment, ReadingZoneOf(settings).Offsets());
    if (!instant) return std::nullopt;
    return LineMoment{start, found->length, *instant};
}

} // namespace brezzet::stamp
