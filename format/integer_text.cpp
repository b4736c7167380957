/*
 * Turns int and 64-bit values into text, in decimal or in a base from 2 to 36. Digits come out
 * lowest first, so the text is built from its right end and the sign is put in front afterwards.
 */
#include "format/integer_text.h"

#include <brezzet/value.h>

#include "format/plain_decimal.h"

namespace brezzet::format {

namespace {

// Decimal digits of an unsigned magnitude, written backwards into buf's end.
char* DecimalDigits(std::uint64_t u, char* end) {
    do
        *--end = char('0' + u % 10);
    while (u /= 10);
    return end;
}

} // namespace

String IntegerText(int v) {
    return v == kIntNull ? String() : DecimalText(v);
}

String Int64Text(std::int64_t v) {
    if (v == kInt64Null) return String();
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = DecimalDigits(v < 0 ? 0u - std::uint64_t(v) : std::uint64_t(v), end);
    if (v < 0) *--p = '-';
    return String(p, end);
}

String RadixText(int v, int base, int width, char pad, int signMode, bool upper) {
    if (base < 2 || base > 36) return "<invalid base>";
    const char* digits =
        upper ? "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "0123456789abcdefghijklmnopqrstuvwxyz";
    // Negating in unsigned arithmetic gives the right magnitude even for the lowest int, whose
    // negation would overflow.
    std::uint32_t u = v < 0 ? 0u - std::uint32_t(v) : std::uint32_t(v);
    String body;
    do
        body.insert(body.begin(), digits[u % unsigned(base)]);
    while (u /= unsigned(base));
    String sign = v < 0 ? "-" : signMode == 1 ? "+" : "";
    // Zeros go between sign and digits and the width counts digits only: -5 at width 3 gives
    // "-005". Another pad goes before the sign, which then counts: " -5".
    if (pad == '0') {
        if (int(body.size()) < width) body.insert(0, std::size_t(width) - body.size(), '0');
        return sign + body;
    }
    body = sign + body;
    if (int(body.size()) < width) body.insert(0, std::size_t(width) - body.size(), pad);
    return body;
}

} // namespace brezzet::format
