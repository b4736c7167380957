// The matcher of written names and the reader of dates as CLDR writes them.
// Input: a byte choosing one of the table's languages, a name up to the first
// zero byte, then a text. The name matched at the text's start and one byte
// in takes at most the rest of the text, takes the same bytes when the text
// is cut after them, and the same number when the text's ASCII letters change
// case or the name's spaces are no-break spaces; a name matches its own
// writing whole. The whole text through ReadCldrMoment in the language: an
// accepted text gives a date that exists, a time of day and a fraction in
// range, and the same moment with its ASCII letters in the other case. The
// longest start of the text that FindCldrMomentAtStart reads is read whole as
// the same moment.
#include <cstdint>
#include <string>
#include <string_view>

#include "reading/cldr_reading.h"
#include "reading/name_match.h"

namespace brezzet {
namespace {

// The context of a language, as the readers take it.
reading::ReadingContext In(LanguageCode language) {
    reading::ReadingContext context;
    context.language = language;
    return context;
}

using reading::MatchNameAt;
using reading::TextCursor;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

constexpr const char* kLanguages[] = {"CA-ES", "CS-CZ", "DE-DE", "EN-US", "ES-ES", "FI-FI", "FR-FR",
                                      "HU-HU", "IT-IT", "NL-NL", "PL-PL", "PT-BR", "RO-RO", "RU-RU",
                                      "SK-SK", "SR-SP", "TR-TR", "ZH-CN", "ZH-TW"};

std::string FlipAsciiCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

std::string SpacesAsNoBreak(std::string_view text) {
    std::string out;
    for (char c : text)
        out += c == ' ' ? std::string_view("\u00a0") : std::string_view(&c, 1);
    return out;
}

void CheckMatch(std::string_view text, std::size_t pos, std::string_view name) {
    std::size_t length = MatchNameAt(TextCursor(text, pos), name);
    Check(length <= text.size() - pos);
    if (length == 0) return;
    Check(MatchNameAt(TextCursor(text.substr(0, pos + length), pos), name) == length);
    std::string flipped = FlipAsciiCase(text);
    Check(MatchNameAt(TextCursor(flipped, pos), name) == length);
    Check(MatchNameAt(TextCursor(text, pos), SpacesAsNoBreak(name)) == length);
}

void CheckMoment(std::string_view text, LanguageCode language) {
    std::optional<moment::MomentText> read = reading::ReadCldrMoment(text, In(language));
    if (!read) return;
    const moment::CivilTime& c = read->civil;
    Check(c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
          c.day <= moment::DaysInMonth(c.year, c.month));
    Check(c.hour >= 0 && c.hour < 24 && c.minute >= 0 && c.minute < 60 && c.second >= 0 &&
          c.second < 60);
    Check(!read->hasOffset && !read->fromEpoch && read->nanosecond >= 0 &&
          read->nanosecond < 1000000000);
    Check(reading::ReadCldrMoment(FlipAsciiCase(text), In(language)) == read);
}

void CheckStart(std::string_view line, LanguageCode language) {
    std::optional<reading::Found> found = reading::FindCldrMomentAtStart(line, In(language));
    if (!found) return;
    Check(found->length > 0 && found->length <= line.size());
    Check(reading::ReadCldrMoment(line.substr(0, found->length), In(language)) == found->moment);
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    LanguageCode language = ParseLanguageCode(kLanguages[data[0] % std::size(kLanguages)]);
    std::size_t zero = input.find('\0');
    std::string_view name = input.substr(0, zero == input.npos ? 0 : zero);
    std::string_view text = zero == input.npos ? input : input.substr(zero + 1);

    if (!name.empty()) Check(MatchNameAt(TextCursor(name), name) == name.size());
    CheckMatch(text, 0, name);
    if (!text.empty()) CheckMatch(text, 1, name);
    CheckMoment(text, language);
    CheckStart(text, language);
    return 0;
}
