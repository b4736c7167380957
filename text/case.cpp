// Simple Unicode case mapping through the generated case table, for UTF-8
// texts and for texts in the 8-bit sets.
#include "text/case.h"

#include <array>

#include "case_table.h"
#include "text/charset.h"
#include "text/codepage_tables.h"

namespace brezzet::text {

namespace {

constexpr char16_t kCaseLimit = 0x800; // units from here up are not mapped

using CaseMap = std::array<char16_t, kCaseLimit>;

CaseMap BuildCaseMap(const CasePair* pairs, std::size_t count) {
    CaseMap map{};
    for (char16_t u = 0; u < kCaseLimit; ++u)
        map[u] = u;
    for (std::size_t i = 0; i < count; ++i)
        map[pairs[i].from] = pairs[i].to;
    return map;
}

const CaseMap& UpperMap() {
    static const CaseMap map = BuildCaseMap(kUpperCasePairs, kUpperCasePairCount);
    return map;
}

const CaseMap& LowerMap() {
    static const CaseMap map = BuildCaseMap(kLowerCasePairs, kLowerCasePairCount);
    return map;
}

String MapCase(std::string_view text, int charset, const CaseMap& map) {
    auto mapUnit = [&map](char16_t u) { return u < kCaseLimit ? map[u] : u; };
    if (!FindCharsetTable(charset)) {
        // UTF-8 (and any set without a table): through 16-bit units.
        WString wide = Utf8ToWide(text);
        for (char16_t& u : wide)
            u = mapUnit(u);
        return WideToUtf8(wide);
    }
    String out(text);
    for (char& c : out) {
        auto b = static_cast<unsigned char>(c);
        char16_t u = UnitOfByte(charset, b);
        if (u == 0) continue; // an undefined byte (or NUL) stays as it is
        int mapped = ByteOfUnit(charset, mapUnit(u));
        if (mapped >= 0) c = char(mapped); // else the set lacks the other case
    }
    return out;
}

} // namespace

char16_t ToUpperUnit(char16_t unit) {
    return unit < kCaseLimit ? UpperMap()[unit] : unit;
}
char16_t ToLowerUnit(char16_t unit) {
    return unit < kCaseLimit ? LowerMap()[unit] : unit;
}

char32_t FoldCase(char32_t code) {
    if (code < 0x80) return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
    if (code >= kCaseLimit) return code;
    // The upper case may lie beyond the table ("ɐ" is "Ɐ"), and stays.
    return ToLowerUnit(ToUpperUnit(char16_t(code)));
}

std::size_t FoldedPrefixLength(std::string_view text, std::string_view name) {
    std::size_t t = 0, n = 0;
    while (n < name.size()) {
        if (t == text.size()) return 0;
        // The common case: two ASCII bytes, the same but for case or not.
        const auto a = static_cast<unsigned char>(text[t]), b = static_cast<unsigned char>(name[n]);
        if (a < 0x80 && b < 0x80) {
            if (FoldCase(a) != FoldCase(b)) return 0;
            ++t, ++n;
            continue;
        }
        const Utf8Char x = DecodeUtf8(text.substr(t)), y = DecodeUtf8(name.substr(n));
        if (FoldCase(x.code) != FoldCase(y.code)) return 0;
        t += x.length, n += y.length;
    }
    return t;
}

String ToUpper(std::string_view text, int charset) {
    return MapCase(text, charset, UpperMap());
}
String ToLower(std::string_view text, int charset) {
    return MapCase(text, charset, LowerMap());
}

} // namespace brezzet::text
