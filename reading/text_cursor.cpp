#include "reading/text_cursor.h"

#include "text/case.h"
#include "text/utf.h"

namespace brezzet::reading {

namespace {

// The character at the start of text folded to lower case, and its length in
// bytes; a byte that starts no well-formed sequence stands for itself.
struct Folded {
    char32_t code;
    std::size_t length;
};

Folded FoldedAt(std::string_view text) {
    auto bytes = reinterpret_cast<const unsigned char*>(text.data());
    if (bytes[0] < 0x80) return {char32_t(text::ToAsciiLower(text[0])), 1};
    int length = text::WellFormedSequenceLength(bytes, text.size());
    if (length < 2) return {char32_t(0x110000 + bytes[0]), 1};
    char32_t code = bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = code << 6 | (bytes[i] & 0x3F);
    if (code < 0x10000) code = text::ToLowerUnit(char16_t(code));
    return {code, std::size_t(length)};
}

} // namespace

std::size_t MatchIgnoringCase(std::string_view text, std::string_view name) {
    std::size_t t = 0, n = 0;
    while (n < name.size()) {
        if (t == text.size()) return 0;
        // The common case: two ASCII bytes, the same but for case or not.
        auto a0 = static_cast<unsigned char>(text[t]), b0 = static_cast<unsigned char>(name[n]);
        if (a0 < 0x80 && b0 < 0x80) {
            if (text::ToAsciiLower(char(a0)) != text::ToAsciiLower(char(b0))) return 0;
            ++t, ++n;
            continue;
        }
        Folded a = FoldedAt(text.substr(t)), b = FoldedAt(name.substr(n));
        if (a.code != b.code) return 0;
        t += a.length, n += b.length;
    }
    return t;
}

bool TextCursor::FractionDigits(int& nanosecond) {
    constexpr int kMaxDigits = 9;
    int value = 0, digits = 0;
    for (std::size_t at = pos_; at < text_.size() && text::IsDigit(text_[at]); ++at, ++digits) {
        if (digits == kMaxDigits) return false;
        value = value * 10 + (text_[at] - '0');
    }
    if (digits == 0) return false;
    pos_ += std::size_t(digits);
    for (int i = digits; i < kMaxDigits; ++i)
        value *= 10;
    nanosecond = value;
    return true;
}

std::size_t BlankLengthAt(std::string_view text) {
    const std::size_t left = text.size();
    if (left == 0) return 0;
    auto b = reinterpret_cast<const unsigned char*>(text.data());
    if (b[0] == ' ' || b[0] == '\t') return 1;
    if (b[0] < 0xC2) return 0;
    if (b[0] == 0xC2) return left >= 2 && b[1] == 0xA0 ? 2 : 0; // U+00A0
    if (left < 3) return 0;
    if (b[0] == 0xE2 && b[1] == 0x80) // U+2000-U+200A, U+202F
        return (b[2] >= 0x80 && b[2] <= 0x8A) || b[2] == 0xAF ? 3 : 0;
    if (b[0] == 0xE2 && b[1] == 0x81 && b[2] == 0x9F) return 3; // U+205F
    if (b[0] == 0xE3 && b[1] == 0x80 && b[2] == 0x80) return 3; // U+3000
    return 0;
}

bool TextCursor::Offset(int& seconds, bool hoursAlone) {
    if (Take('Z')) {
        seconds = 0;
        return true;
    }
    int sign = Sign();
    int hours = 0, minutes = 0;
    if (!sign || !Digits(2, 0, 23, hours)) return false;
    bool colon = Take(':');
    if (!colon && hoursAlone && !AtDigit()) {
        seconds = sign * hours * 3600;
        return true;
    }
    if (!Digits(2, 0, 59, minutes)) return false;
    seconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

std::optional<int> TextCursor::Name(std::span<const std::string_view> names) {
    std::string_view rest = Rest();
    std::optional<int> best;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        std::size_t length = MatchIgnoringCase(rest, names[i]);
        if (length > bestLength) best = int(i), bestLength = length;
    }
    pos_ += bestLength;
    return best;
}

} // namespace brezzet::reading
