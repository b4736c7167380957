// ASCII character classes, the same in every locale (the C library's are not).
#pragma once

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

// The letter in lower case; any other character as it is.
constexpr char AsciiLower(char c) {
    return IsAsciiUpper(c) ? char(c + ('a' - 'A')) : c;
}

} // namespace brezzet::text
