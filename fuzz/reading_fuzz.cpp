// The readers of a moment's text as -at: and a converted line use them: any
// bytes after a first byte that picks the language and the clock. The
// longest reading at the start lies within the text and is no empty one,
// its fields are in their ranges, the text it took reads by itself to the
// same moment, and the whole text reads exactly when the reading takes all
// of it.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "reading/moment_reader.h"

namespace brezzet {
namespace {

using moment::CivilTime;
using moment::MomentText;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckFields(const MomentText& m) {
    Check(m.nanosecond >= 0 && m.nanosecond <= 999999999);
    if (m.fromEpoch) return;
    const CivilTime& c = m.civil;
    Check(c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
          c.day <= moment::DaysInMonth(c.year, c.month));
    Check(c.hour >= 0 && c.hour <= 23 && c.minute >= 0 && c.minute <= 59 && c.second >= 0 &&
          c.second <= 59);
    Check(!m.hasOffset || (m.offsetSeconds > -86400 && m.offsetSeconds < 86400));
}

constexpr const char* kLanguages[] = {nullptr, "de-DE", "hu-HU", "cs-CZ",
                                      "fr-FR", "zh-CN", "ru-RU", "en-GB"};
// Clocks: the middle of a year, just after New Year, the first and the last
// year.
constexpr CivilTime kClocks[] = {
    {2024, 6, 1, 12, 0, 0}, {2025, 1, 1, 0, 5, 0}, {1, 1, 1, 0, 0, 0}, {9999, 12, 31, 23, 59, 59}};

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    if (size == 0) return 0;
    reading::ReadingContext context;
    const char* language = kLanguages[data[0] % std::size(kLanguages)];
    context.language = language ? ParseLanguageCode(language) : 0;
    context.clock = kClocks[data[0] / std::size(kLanguages) % std::size(kClocks)];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::optional<reading::Found> found = reading::FindMomentAtStart(text, context);
    std::optional<MomentText> whole = reading::ReadMoment(text, context);
    if (found) {
        Check(found->length > 0 && found->length <= text.size());
        CheckFields(found->moment);
        std::optional<MomentText> alone =
            reading::ReadMoment(text.substr(0, found->length), context);
        Check(alone && *alone == found->moment);
    }
    Check(whole.has_value() == (found && found->length == text.size()));
    if (whole) {
        CheckFields(*whole);
        Check(*whole == found->moment);
    }
    return 0;
}
