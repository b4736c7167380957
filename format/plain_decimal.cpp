#include "format/plain_decimal.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "text/ascii.h"

namespace brezzet::format {

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

enum Flag : std::uint8_t { kLeft = 1, kPlus = 2, kSpace = 4, kZero = 8 };

constexpr std::array<std::uint8_t, 256> kFlags = [] {
    std::array<std::uint8_t, 256> flags{};
    flags['-'] = kLeft;
    flags['+'] = kPlus;
    flags[' '] = kSpace;
    flags['0'] = kZero;
    return flags;
}();

// Writes the decimal digits of u backwards, ending at end; returns the first.
char* WriteDigits(std::uint32_t u, char* end) {
    char* p = end;
    while (u >= 100) {
        std::memcpy(p -= 2, kDigitPairs + 2 * (u % 100), 2);
        u /= 100;
    }
    if (u >= 10)
        std::memcpy(p -= 2, kDigitPairs + 2 * u, 2);
    else
        *--p = char('0' + u);
    return p;
}

} // namespace

bool AppendPlainDecimal(String& out, std::string_view formatText, int v) {
    const char* f = formatText.data();
    const char* const fEnd = f + formatText.size();
    unsigned flags = 0;
    std::size_t width = 0;
    if (formatText.size() == 2 && f[0] == '0' && text::IsDigit(f[1])) {
        // The stamp's "02": a zero fill and a one-digit width.
        flags = kZero;
        width = std::size_t(f[1] - '0');
    } else {
        for (; f != fEnd; ++f) {
            const unsigned flag = kFlags[static_cast<unsigned char>(*f)];
            if (flag == 0) break;
            flags |= flag;
        }
        for (; f != fEnd; ++f) {
            if (!text::IsDigit(*f)) return false;
            width = width * 10 + std::size_t(*f - '0');
            if (width > kPlainDecimalMaxWidth) return false;
        }
    }

    // Sign and digits, right-aligned in a small buffer: at most 11 bytes.
    char small[16];
    char* const end = small + sizeof small;
    char* p = WriteDigits(v < 0 ? 0u - std::uint32_t(v) : std::uint32_t(v), end);
    const char sign = v < 0 ? '-' : (flags & kPlus) ? '+' : (flags & kSpace) ? ' ' : '\0';
    const std::size_t length = std::size_t(end - p) + (sign ? 1 : 0);
    if (width <= length) { // no fill: the usual case
        if (sign) *--p = sign;
        out.append(p, std::size_t(end - p));
        return true;
    }
    const std::size_t fill = width - length;
    if (flags & kLeft) { // "-" wins over "0": spaces after
        if (sign) out += sign;
        out.append(p, end);
        out.append(fill, ' ');
    } else if (flags & kZero) { // zeros between the sign and the digits
        if (sign) out += sign;
        out.append(fill, '0');
        out.append(p, end);
    } else { // spaces before the sign
        out.append(fill, ' ');
        if (sign) out += sign;
        out.append(p, end);
    }
    return true;
}

} // namespace brezzet::format
