// The readers of a moment's text as -at: and a converted line use them: any
// bytes after a first byte that picks the language and the clock. The
// longest reading at the start lies within the text and is no empty one,
// its fields are in their ranges, the text it took reads by itself to the
// same moment, the whole text reads as that reading when it takes all of it
// (else only without the blanks around it or as a time alone), and the date
// was read whole: nothing that would go on with it (an
// offset, a zone, a fraction, seconds) stands right after it, so that a
// converted line is either left as it is or has its whole date replaced.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "reading/moment_reader.h"
#include "reading/text_cursor.h"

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

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether the text after a date would go on with it, with one blank or none
// before: an offset, Z on its own, UTC and the zones of mail in any case, a
// few zone abbreviations; right after it a fraction or seconds.
bool GoesOn(std::string_view rest) {
    if (!rest.empty() && (rest[0] == '.' || rest[0] == ',' || rest[0] == ':') &&
        StartsWithDigit(rest.substr(1)))
        return true;
    if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    if (rest.empty()) return false;
    if ((rest[0] == '+' || rest[0] == '-') && StartsWithDigit(rest.substr(1))) return true;
    std::size_t word = 0;
    while (word < rest.size() && IsLetter(rest[word]))
        ++word;
    std::string_view w = rest.substr(0, word);
    auto sameIgnoringCase = [&](std::string_view name) {
        if (w.size() != name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if ((w[i] | 0x20) != (name[i] | 0x20)) return false;
        return true;
    };
    for (std::string_view name :
         {"Z", "UT", "UTC", "GMT", "EST", "EDT", "CST", "CDT", "MST", "MDT", "PST", "PDT"})
        if (sameIgnoringCase(name)) return true;
    for (std::string_view name :
         {"CET", "CEST", "EET", "EEST", "WET", "WEST", "BST", "IST", "JST", "AEST", "NZDT", "MSK"})
        if (w == name) return true;
    return false;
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
        Check(!GoesOn(text.substr(found->length)));
    }
    // All of the text read at its start reads as the whole text; a whole text
    // that is not read so is one without the blanks around it, or a time
    // alone, and reads as that.
    const bool all = found && found->length == text.size();
    Check(!all || (whole && *whole == found->moment));
    if (whole) {
        CheckFields(*whole);
        if (!all) Check(reading::ReadMoment(reading::TrimmedMomentText(text), context) == whole);
    }
    return 0;
}
