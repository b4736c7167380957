#include "format/numeral_formatters.h"

#include <cstdint>

namespace brezzet::format {

namespace {

// |n| as unsigned; the caller has excluded the int Null, so -n cannot
// overflow, but the unsigned form keeps that independent of the caller.
std::uint32_t Magnitude(int n) {
    return n < 0 ? 0u - std::uint32_t(n) : std::uint32_t(n);
}

} // namespace

String AlphabeticNumeral(int n, bool upper) {
    if (n == kIntNull || n == 0) return String();
    char first = upper ? 'A' : 'a';
    // At most 7 letters for 2^31 - 1; written backwards from the end.
    char buf[16];
    char* end = buf + sizeof buf;
    char* p = end;
    std::uint32_t k = Magnitude(n) - 1;
    do
        *--p = char(first + k % 26);
    while ((k /= 26) != 0);
    if (n < 0) *--p = '-';
    return String(p, end);
}

String RomanNumeral(int n, bool upper) {
    if (n == kIntNull || n == 0) return String();
    struct Numeral {
        unsigned value;
        char letter;
        int subtrahend; // index of the subtractive partner, -1 for none
    };
    // M D C L X V I; the partner is the next smaller value unless that is
    // exactly half, in which case the one after it.
    static constexpr Numeral kNumerals[] = {{1000, 'M', 2}, {500, 'D', 2}, {100, 'C', 4},
                                            {50, 'L', 4},   {10, 'X', 6},  {5, 'V', 6},
                                            {1, 'I', -1}};
    const int lower = upper ? 0 : 'a' - 'A';
    std::uint32_t rest = Magnitude(n);
    std::uint32_t thousands = rest / 1000;
    rest %= 1000;

    String out;
    out.reserve((n < 0 ? 1 : 0) + thousands + 15);
    if (n < 0) out += '-';
    // Up to about two million letters for the largest int: appended at once.
    out.append(thousands, char('M' + lower));
    for (const Numeral& num : kNumerals) {
        if (rest == 0) break;
        while (rest >= num.value) {
            out += char(num.letter + lower);
            rest -= num.value;
        }
        if (num.subtrahend >= 0) {
            const Numeral& sub = kNumerals[num.subtrahend];
            if (rest >= num.value - sub.value) {
                out += char(sub.letter + lower);
                out += char(num.letter + lower);
                rest -= num.value - sub.value;
            }
        }
    }
    return out;
}

void AlphaFormatter(const HandlerRequest& r, Output& out) {
    out += AlphabeticNumeral(r.value.ReadInt(), r.params.letterCase == LetterCase::kUpper);
}

void RomanFormatter(const HandlerRequest& r, Output& out) {
    out += RomanNumeral(r.value.ReadInt(), r.params.letterCase == LetterCase::kUpper);
}

} // namespace brezzet::format
