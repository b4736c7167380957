#include "format/plain_decimal.h"

#include <cstdint>
#include <cstring>

namespace format {

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

} // namespace

bool AppendPlainDecimal(String& out, std::string_view formatText, int v) {
    bool left = false, plus = false, space = false, zero = false;
    std::size_t i = 0, n = formatText.size();
    for (; i < n; ++i) {
        char c = formatText[i];
        if (c == '-')
            left = true;
        else if (c == '+')
            plus = true;
        else if (c == ' ')
            space = true;
        else if (c == '0')
            zero = true;
        else
            break;
    }
    std::size_t width = 0;
    for (; i < n; ++i) {
        char c = formatText[i];
        if (c < '0' || c > '9') return false;
        width = width * 10 + std::size_t(c - '0');
        if (width > kPlainDecimalMaxWidth) return false;
    }

    // Sign and digits, right-aligned in a small buffer: at most 11 bytes.
    char small[32];
    char* end = small + sizeof small;
    char* p = end;
    std::uint32_t u = v < 0 ? 0u - std::uint32_t(v) : std::uint32_t(v);
    while (u >= 100) {
        std::memcpy(p -= 2, kDigitPairs + 2 * (u % 100), 2);
        u /= 100;
    }
    if (u >= 10)
        std::memcpy(p -= 2, kDigitPairs + 2 * u, 2);
    else
        *--p = char('0' + u);
    char sign = v < 0 ? '-' : plus ? '+' : space ? ' ' : '\0';
    std::size_t length = std::size_t(end - p) + (sign ? 1 : 0);
    std::size_t fill = width > length ? width - length : 0;

    if (!left && fill + 1 <= std::size_t(p - small)) {
        // The usual case ("%02d", "%4d"): the whole field fits in the buffer
        // and goes out with one append.
        if (!zero && sign) *--p = sign;
        p -= fill;
        std::memset(p, zero ? '0' : ' ', fill);
        if (zero && sign) *--p = sign;
        out.append(p, std::size_t(end - p));
        return true;
    }
    if (!left) {
        char pad = zero ? '0' : ' ';
        if (!zero) out.append(fill, pad);
        if (sign) out += sign;
        if (zero) out.append(fill, pad);
        out.append(p, end);
        return true;
    }
    if (sign) out += sign;
    out.append(p, end);
    out.append(fill, ' ');
    return true;
}

} // namespace format
