// UTF-8 <-> UTF-16 with the byte-preserving rule: a byte that is not part of
// a well-formed sequence becomes U+EE00 + byte in 16-bit text, and every unit
// U+EE00..U+EEFF becomes that single byte again on the way back, so any run of
// bytes survives the trip unchanged. A four-byte character becomes a surrogate
// pair and a pair becomes four bytes again; a pair written as two three-byte
// forms is therefore kept as six bytes (U+EExx units), not decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <brezzet/string.h>

namespace brezzet::text {

WString Utf8ToWide(std::string_view utf8);
String WideToUtf8(std::u16string_view wide);

// Appends the encoding of one 16-bit unit (byte-preserving rule included).
void AppendWideUnit(String& out, char16_t unit);

// Number of 16-bit units Utf8ToWide would produce, without building them.
std::size_t WideLength(std::string_view utf8);

// The same number when it is at most `limit`, and limit + 1 for any longer
// text; the walk stops after about `limit` units, however long the text.
std::size_t WideLengthUpTo(std::string_view utf8, std::size_t limit);

// The first `units` 16-bit units of the text, encoded back to UTF-8: the
// bytes that converting the whole text and back, cut in between, would give.
// Only the kept part of the text is read.
String CutToWideLength(std::string_view utf8, std::size_t units);

// What the first byte of a UTF-8 sequence allows: the length of the sequence
// it begins (0 when it can begin no well-formed one) and the range of the
// second byte, which keeps out overlong forms (after E0, F0) and code points
// above U+10FFFF (after F4). Later bytes are any continuation byte, 80..BF.
// Three-byte surrogates (ED A0..BF) count as well-formed.
struct Utf8Lead {
    std::uint8_t length;
    std::uint8_t secondMin;
    std::uint8_t secondMax;
};

constexpr Utf8Lead Utf8LeadOf(unsigned char b) {
    if (b < 0x80) return {1, 0, 0};
    if (b < 0xC2) return {0, 0, 0}; // a continuation byte, or an overlong two-byte lead
    if (b < 0xE0) return {2, 0x80, 0xBF};
    if (b < 0xF0) return {3, std::uint8_t(b == 0xE0 ? 0xA0 : 0x80), 0xBF};
    if (b < 0xF5)
        return {4, std::uint8_t(b == 0xF0 ? 0x90 : 0x80), std::uint8_t(b == 0xF4 ? 0x8F : 0xBF)};
    return {0, 0, 0};
}

constexpr bool IsUtf8Continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed sequence that starts the run (1 to 4), or 0 when
// the first byte cannot start one there. Overlong forms and code points above
// U+10FFFF are not well-formed; three-byte surrogates are.
int WellFormedSequenceLength(const unsigned char* bytes, std::size_t count);

// One character at the start of a UTF-8 text: its code point and its length
// in bytes. A byte that starts no well-formed sequence is a character of its
// own, one byte long, with the code kStrayByte + byte: beyond every code
// point, so it equals no character but the same byte.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};
constexpr char32_t kStrayByte = 0x110000;
// The character at the start of the text; {0, 0} for an empty text.
inline Utf8Char DecodeUtf8(std::string_view text) {
    if (text.empty()) return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    if (bytes[0] < 0x80) return {bytes[0], 1};
    const int length = WellFormedSequenceLength(bytes, text.size());
    if (length < 2) return {kStrayByte + bytes[0], 1};
    char32_t code = bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = code << 6 | (bytes[i] & 0x3F);
    return {code, std::size_t(length)};
}

} // namespace brezzet::text
