// Simple Unicode case mapping through the generated case table, for UTF-8
// texts and for texts in the 8-bit sets.
#include "text/case.h"

#include "case_table.h"
#include "text/charset.h"
#include "text/codepage_tables.h"

namespace brezzet::text {

namespace {

using CaseMap = const char16_t (&)[kCaseLimit];

String MapCase(std::string_view text, int charset, CaseMap map) {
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
    return unit < kCaseLimit ? kUpperCaseMap[unit] : unit;
}
char16_t ToLowerUnit(char16_t unit) {
    return unit < kCaseLimit ? kLowerCaseMap[unit] : unit;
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
    return MapCase(text, charset, kUpperCaseMap);
}
String ToLower(std::string_view text, int charset) {
    return MapCase(text, charset, kLowerCaseMap);
}

} // namespace brezzet::text
