// What may follow a date's time: an offset or a zone's name, and the test of
// whether the text after a date would carry on with it.
#include "zone_words.h"

#include <algorithm>
#include <array>

#include "forms.h"

namespace brezzet::reading {

namespace {

using namespace std::string_view_literals;

// UTC and the North American zones of mail (RFC 5322), by hours east.
constexpr std::array kZoneNames{"UT"sv,  "GMT"sv, "Z"sv,   "EST"sv, "EDT"sv, "CST"sv,
                                "CDT"sv, "MST"sv, "MDT"sv, "PST"sv, "PDT"sv, "UTC"sv};
constexpr int kZoneHours[] = {0, 0, 0, -5, -4, -6, -5, -7, -6, -8, -7, 0};

} // namespace

std::size_t AbbreviationLength(std::string_view text) {
    if (text.size() < 3 || !kAbbreviationPairs.Has(text[0], text[1])) return 0;
    std::size_t length = 2;
    while (length < text.size() && IsAsciiUpper(text[length]))
        ++length;
    if (length < text.size() && text::IsAsciiLetter(text[length])) return 0;
    std::string_view word = text.substr(0, length);
    return std::binary_search(kAbbreviations.begin(), kAbbreviations.end(), word) ? length : 0;
}

bool ReadZoneAbbreviation(TextCursor& in, MomentText& m, const moment::ShownZone* zone) {
    std::string_view word = in.Rest().substr(0, AbbreviationLength(in.Rest()));
    if (word.empty() || m.hasOffset || m.fromEpoch || !zone) return false;
    // The offsets the zone has a day before and after the civil time cover
    // both readings of a doubled hour; the one whose state is named so wins.
    const std::int64_t asUtc = SecondsFromCivil(m.civil);
    for (std::int64_t near : {asUtc - 86400, asUtc + 86400}) {
        std::optional<int> offset = zone->OffsetAt(near);
        if (!offset || zone->OffsetAt(asUtc - *offset) != offset) continue;
        if (zone->MomentAt({asUtc - *offset, 0}).zoneName != word) continue;
        m.hasOffset = true;
        m.offsetSeconds = *offset;
        in.Advance(word.size());
        return true;
    }
    return false;
}

bool ReadZoneName(TextCursor& in, int& offsetSeconds) {
    std::size_t start = in.Position();
    std::optional<int> index = in.Name(kZoneNames);
    if (!index || text::IsAsciiLetter(in.Peek())) {
        in.MoveTo(start);
        return false;
    }
    offsetSeconds = kZoneHours[*index] * 3600;
    return true;
}

bool ReadZoneAfterTime(TextCursor& in, Fields& m) {
    const std::size_t start = in.Position();
    in.Take(' ');
    const std::size_t at = in.Position();
    if (in.Take('z') || in.Offset(m.offsetSeconds, true)) {
        if (in.Text()[at] == 'z' || in.Text()[at] == 'Z') m.offsetSeconds = 0;
        return m.hasOffset = true;
    }
    in.MoveTo(at);
    if (ReadZoneName(in, m.offsetSeconds)) return m.hasOffset = true;
    in.MoveTo(start);
    m.offsetSeconds = 0;
    return false;
}

bool ContinuesWithName(std::string_view rest) {
    // The names of mail are one to three letters long, the abbreviations three
    // to four: a longer word (ERROR) is looked up no further.
    const char c = rest[0];
    std::size_t length = 1;
    while (length < 5 && length < rest.size() && text::IsAsciiLetter(rest[length]))
        ++length;
    if (length == 1) return c == 'Z' || c == 'z';
    TextCursor in(rest);
    int offset = 0;
    if (length <= 3 && ReadZoneName(in, offset)) return true;
    return length <= 4 && AbbreviationLength(rest) > 0;
}

} // namespace brezzet::reading
