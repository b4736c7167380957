// The reader of relative texts as -at: uses it, and the model's resolution of
// what it reads: any bytes after a first byte that picks the language and a
// second that picks the clock, then a zone from the next bytes. A text reads
// the same with blanks around it and, where it is ASCII, in upper case; what
// it reads resolves to a moment of the years 1 to 9999 on the zone's wall
// clock or to none, at the
// start of a day where a weekday rule without a time says so.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "moment/relative_moment.h"
#include "moment/wall_time.h"
#include "reading/relative_reader.h"
#include "yearly_zone.h"

namespace brezzet {
namespace {

using fuzzing::Check;

constexpr const char* kLanguages[] = {nullptr, "de-DE", "fr-FR", "cs-CZ", "zh-CN",
                                      "pt-BR", "sr-SP", "ru-RU", "tr-TR", "en-GB"};

// The clock: near the first and the last moment, and in between.
moment::Instant ClockOf(std::uint8_t b) {
    constexpr std::int64_t kClocks[] = {fuzzing::kFirstSecond + 86400, 1705314605, 951782400,
                                        fuzzing::kLastSecond - 86400};
    return {kClocks[b % std::size(kClocks)] + std::int64_t(b / 4) * 7777, 0};
}

bool Same(const std::optional<moment::RelativeMoment>& a,
          const std::optional<moment::RelativeMoment>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    if (size < 2) return 0;
    const char* code = kLanguages[data[0] % std::size(kLanguages)];
    const LanguageCode language = code ? ParseLanguageCode(code) : 0;
    const moment::Instant clock = ClockOf(data[1]);
    data += 2, size -= 2;
    // The text is all the rest; the zone comes from its first bytes too, so
    // that every text is tried.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::uint8_t* zoneBytes = data;
    std::size_t zoneSize = size;
    const fuzzing::Zone zone = fuzzing::TakeZone(zoneBytes, zoneSize);

    const std::optional<moment::RelativeMoment> read = reading::ReadRelativeMoment(text, language);
    Check(Same(reading::ReadRelativeMoment(" " + std::string(text) + "\u00a0 ", language), read));
    bool ascii = true;
    std::string upper(text);
    for (char& c : upper) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    if (ascii) Check(Same(reading::ReadRelativeMoment(upper, language), read));
    if (!read) return 0;

    const std::optional<moment::Instant> at = moment::ResolveRelative(*read, clock, zone);
    if (!at) return 0;
    // Within the years 1 to 9999 of the zone's wall clock, as -shift: keeps it.
    const std::optional<moment::WallClock> wall = moment::WallClockAt(at->seconds, zone);
    Check(wall && wall->civil.year >= 1 && wall->civil.year <= 9999);
    if (read->rule != moment::WeekdayRule::kNone || read->secondOfDay) {
        Check(at->nanosecond == 0);
        // On the day of the rule, at the time written, else at the day's
        // first instant: midnight, or the end of a skip over it.
        if (read->secondOfDay &&
            wall->civil.hour * 3600 + wall->civil.minute * 60 + wall->civil.second ==
                *read->secondOfDay)
            return 0;
        if (!read->secondOfDay && wall->civil.hour == 0 && wall->civil.minute == 0 &&
            wall->civil.second == 0)
            return 0;
        // Otherwise the time was skipped: the moment an instant earlier shows
        // another offset.
        Check(zone(at->seconds - 1) != zone(at->seconds) ||
              zone(at->seconds - 86400) != zone(at->seconds));
    }
    return 0;
}
