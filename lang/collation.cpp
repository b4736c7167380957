// The general and the Czech comparison and index-letter functions.
#include "lang/collation.h"

#include "text/case.h"

namespace brezzet::lang {

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

bool IsC(char c) {
    return c == 'c' || c == 'C';
}
bool IsH(char c) {
    return c == 'h' || c == 'H';
}

// The sort weight of the letter at `pos` in Czech order, advancing `pos`
// past it: a byte weighs twice its value, and "ch" weighs just above its own
// "h" (lower or upper case after the case of the "c").
unsigned CzechWeight(std::string_view s, std::size_t& pos) {
    if (IsC(s[pos]) && pos + 1 < s.size() && IsH(s[pos + 1])) {
        unsigned h = s[pos] == 'c' ? 'h' : 'H';
        pos += 2;
        return h * 2 + 1;
    }
    return static_cast<unsigned char>(s[pos++]) * 2u;
}

} // namespace

int GeneralCompare(std::string_view a, std::string_view b) {
    return Sign(a.compare(b));
}

String GeneralIndexLetter(std::string_view text) {
    auto bytes = reinterpret_cast<const unsigned char*>(text.data());
    int length = text::WellFormedSequenceLength(bytes, text.size());
    if (length == 0) return String();
    WString first = text::Utf8ToWide(text.substr(0, length));
    if (first.size() != 1) return String(); // beyond the 16-bit plane: not cased
    char16_t unit = first[0];
    char16_t upper = text::ToUpperUnit(unit);
    if (upper == unit && text::ToLowerUnit(unit) == unit) return String();
    return text::WideToUtf8(std::u16string_view(&upper, 1));
}

int CzechCompare(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned wa = CzechWeight(a, i), wb = CzechWeight(b, j);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return GeneralCompare(a, b); // "CH" and "Ch" weigh the same: bytes decide
}

String CzechIndexLetter(std::string_view text) {
    if (text.size() >= 2 && IsC(text[0]) && IsH(text[1])) return "Ch";
    return GeneralIndexLetter(text);
}

} // namespace brezzet::lang
