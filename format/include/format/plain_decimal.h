// Decimal conversions of a plain shape ("%d" with the flags "-", "+", " ",
// "0" and a width, no precision), written without the C library. The bytes
// are those that the C library writes for the same conversion;
// tests/format/plain_decimal_test.cpp checks that against snprintf over the
// whole served shape. They are written straight into the output, the
// stamp's field ("02") without a call.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "format/output.h"
#include "text/ascii.h"

namespace brezzet::format {

// Widest field the plain path writes; wider ones go to the C library.
constexpr int kPlainDecimalMaxWidth = 999;

// The field of a plain conversion: what its format text says.
struct DecimalField {
    std::uint16_t width = 0; // at most kPlainDecimalMaxWidth
    bool left = false;       // "-": the fill is spaces after the number
    bool zero = false;       // "0": the fill is zeros between the sign and the digits
    char sign = '\0';        // "+" or " " before a number that is not negative
};

namespace detail {

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline constexpr std::uint32_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                                 100000, 1000000, 10000000, 100000000, 1000000000};

// How many decimal digits u has (1 for 0): the bit width gives the power of
// ten below u to within one, 1233 / 4096 being just above log10(2).
inline std::size_t DigitCount(std::uint32_t u) {
    const std::uint32_t t = std::uint32_t(std::bit_width(u | 1u)) * 1233u >> 12;
    return t + ((u | 1u) >= kPowersOfTen[t] ? 1 : 0);
}

// Writes the last `count` decimal digits of u, two at a time, so that they
// end at end; positions beyond u's own digits get zeros.
inline void WriteDigits(std::uint32_t u, char* end, std::size_t count) {
    for (; count >= 2; count -= 2) {
        std::memcpy(end -= 2, kDigitPairs + 2 * (u % 100), 2);
        u /= 100;
    }
    if (count != 0) *--end = char('0' + u % 10);
}

} // namespace detail

// The longest text of a decimal conversion without fill: "-2147483648".
constexpr std::size_t kLongestDecimal = 11;

// Writes what "%" + the field's text + "d" gives for v at `at`, where there
// must be room for field.width + kLongestDecimal bytes; returns its end.
inline char* WriteDecimalField(char* at, DecimalField field, int v) {
    const std::uint32_t u = v < 0 ? 0u - std::uint32_t(v) : std::uint32_t(v);
    const char sign = v < 0 ? '-' : field.sign;
    const std::size_t signLength = sign != '\0' ? 1 : 0;
    std::size_t digits = detail::DigitCount(u);
    // A zero fill takes the place of digits: "%05d" of 42 is 42 in five
    // digits. "-" wins over "0".
    if (field.zero && !field.left && field.width > digits + signLength)
        digits = field.width - signLength;
    const std::size_t length = signLength + digits;
    const std::size_t spaces = field.width > length ? field.width - length : 0;
    if (spaces != 0) std::memset(field.left ? at + length : at, ' ', spaces);
    if (!field.left) at += spaces;
    if (sign != '\0') *at++ = sign;
    detail::WriteDigits(u, at + digits, digits);
    return at + digits + (field.left ? spaces : 0);
}

// Appends what "%" + the field's text + "d" gives for v.
inline void AppendDecimalField(Output& out, DecimalField field, int v) {
    out.Commit(WriteDecimalField(out.Reserve(field.width + kLongestDecimal), field, v));
}

// The stamp's field: "0" and a one-digit width ("02").
inline bool IsZeroFillField(std::string_view formatText) {
    return formatText.size() == 2 && formatText[0] == '0' && text::IsDigit(formatText[1]);
}

// Writes "%0Nd" of v for a one-digit width N at `at`, where there must be
// room for kLongestDecimal bytes; returns its end. The stamp's usual number,
// 0 to 99 in two digits, is one pair.
inline char* WriteZeroFilled(char* at, int width, int v) {
    if (width == 2 && unsigned(v) < 100) {
        std::memcpy(at, detail::kDigitPairs + 2 * v, 2);
        return at + 2;
    }
    return WriteDecimalField(at, DecimalField{.width = std::uint16_t(width), .zero = true}, v);
}

// When the format text is flags ("-", "+", " ", "0" in any order and
// number) and an optional width of at most kPlainDecimalMaxWidth, appends
// what "%" + formatText + "d" gives for v to out and returns true. Returns
// false, with out untouched, for any other format text (a precision, "#", a
// wider field).
bool AppendPlainDecimal(Output& out, std::string_view formatText, int v);

// Appends the decimal text of v: "-" for a negative v, then its digits.
inline void AppendDecimal(Output& out, int v) {
    AppendDecimalField(out, DecimalField(), v);
}

// The same as a String.
String DecimalText(int v);

// The same into a fresh text: out holds only the conversion afterwards.
inline bool FormatPlainDecimal(std::string_view formatText, int v, String& out) {
    Output text;
    if (!AppendPlainDecimal(text, formatText, v)) return false;
    out = text.Take();
    return true;
}

} // namespace brezzet::format
