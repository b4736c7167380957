#include "moment/name_match.h"

#include "text/case.h"
#include "text/utf.h"

namespace brezzet::moment {

namespace {

// A character of the text, folded for comparison, and its length in bytes.
// A byte that starts no well-formed sequence stands for itself (in a range
// no character folds to), so malformed text compares byte by byte.
struct Folded {
    char32_t code = 0;
    std::size_t length = 0;
};

Folded FoldedAt(std::string_view text, std::size_t pos) {
    auto bytes = reinterpret_cast<const unsigned char*>(text.data() + pos);
    int length = text::WellFormedSequenceLength(bytes, text.size() - pos);
    if (length == 0) return {0x110000u + bytes[0], 1};
    char32_t code = length == 1 ? bytes[0] : bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = code << 6 | (bytes[i] & 0x3F);
    if (code == U'\u2019') code = U'\'';
    if (code < 0x10000) code = text::ToLowerUnit(char16_t(code));
    return {code, std::size_t(length)};
}

constexpr bool IsBlankCode(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x3000;
}

} // namespace

std::size_t BlankLengthAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    unsigned char b = static_cast<unsigned char>(text[pos]);
    if (b == ' ' || b == '\t') return 1;
    if (b < 0xC2 || b > 0xE3) return 0; // the blanks beyond ASCII start with C2, E2 or E3
    Folded c = FoldedAt(text, pos);
    return IsBlankCode(c.code) ? c.length : 0;
}

std::size_t BlanksLengthAt(std::string_view text, std::size_t pos) {
    std::size_t start = pos;
    while (std::size_t length = BlankLengthAt(text, pos))
        pos += length;
    return pos - start;
}

std::size_t MatchNameAt(std::string_view text, std::size_t pos, std::string_view name) {
    if (name.empty() || pos > text.size()) return 0;
    std::size_t start = pos, at = 0;
    while (at < name.size()) {
        if (std::size_t blanks = BlanksLengthAt(name, at)) {
            std::size_t taken = BlanksLengthAt(text, pos);
            if (taken == 0) return 0;
            at += blanks, pos += taken;
            continue;
        }
        if (pos >= text.size()) return 0;
        Folded want = FoldedAt(name, at), got = FoldedAt(text, pos);
        if (want.code != got.code) return 0;
        at += want.length, pos += got.length;
    }
    return pos - start;
}

} // namespace brezzet::moment
