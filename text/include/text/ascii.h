// ASCII character classes, the same in every locale (the C library's are not).
#pragma once

#include <string_view>

namespace brezzet::text {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// Whether every byte is printable ASCII, " " to "~".
constexpr bool IsPrintableAscii(std::string_view text) {
    for (const char c : text)
        if (c < ' ' || c > '~') return false;
    return true;
}

constexpr char ToAsciiLower(char c) {
    return IsAsciiUpper(c) ? char(c - 'A' + 'a') : c;
}

// The same text but for the case of ASCII letters ("Day" and "DAY" match,
// "İ" and "i" do not).
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToAsciiLower(a[i]) != ToAsciiLower(b[i])) return false;
    return true;
}

} // namespace brezzet::text
