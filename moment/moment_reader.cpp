/*
 * Tries three readers in a fixed order, the first success deciding; the search at a line's start
 * runs them over ever shorter prefixes.
 */
#include "moment/moment_reader.h"

#include "moment/cldr_reading.h"
#include "moment/typed_date.h"

namespace brezzet::moment {

std::optional<MomentText> ReadMoment(std::string_view text, const ReadingContext& context) {
    if (std::optional<MomentText> read = ReadMomentText(text)) return read;
    // The en-US fallback only sets the typed date's order; the CLDR reader gets the context's
    // language unchanged.
    LanguageCode language = context.language ? context.language : kEnUs;
    if (std::optional<MomentText> read = ReadTypedMomentText(text, lang::DateScanOrderOf(language)))
        return read;
    // Last: the dates the language's CLDR patterns write.
    return ReadCldrMoment(text, context.language);
}

std::optional<FoundMoment> FindMomentAtStart(std::string_view line, const ReadingContext& context) {
    constexpr std::size_t kLongest = 64;
    // Longest first, or "2024-01-31 10:00:00" would end at its date, itself a moment.
    for (std::size_t length = std::min(line.size(), kLongest); length > 0; --length)
        if (std::optional<MomentText> read = ReadMoment(line.substr(0, length), context))
            return FoundMoment{*read, length};
    return std::nullopt;
}

} // namespace brezzet::moment
