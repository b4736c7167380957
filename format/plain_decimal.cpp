/*
 * Writes an int in decimal, either plain or by printf-style flags and a width, and turns down
 * other format texts.
 */
#include "format/plain_decimal.h"

#include <array>

namespace brezzet::format {

namespace {

enum Flag : std::uint8_t { kLeft = 1, kPlus = 2, kSpace = 4, kZero = 8 };

constexpr std::array<std::uint8_t, 256> kFlags = [] {
    std::array<std::uint8_t, 256> flags{};
    flags['-'] = kLeft;
    flags['+'] = kPlus;
    flags[' '] = kSpace;
    flags['0'] = kZero;
    return flags;
}();

} // namespace

// The output is touched only once the whole text is accepted, so after false the caller can
// convert another way. "-08" sets left and zero with width 8; ".3" is refused at the dot.
bool AppendPlainDecimal(Output& out, std::string_view formatText, int v) {
    const char* f = formatText.data();
    const char* const fEnd = f + formatText.size();
    unsigned flags = 0;
    for (; f != fEnd; ++f) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        const unsigned flag = kFlags[static_cast<unsigned char>(*f)];
        if (flag == 0) break;
        flags |= flag;
    }
    std::size_t width = 0;
    for (; f != fEnd; ++f) {
        if (!text::IsDigit(*f)) return false;
        width = width * 10 + std::size_t(*f - '0');
        // Checked after each digit, so a long run cannot overflow the sum.
        if (width > kPlainDecimalMaxWidth) return false;
    }
    DecimalField field;
    field.left = (flags & kLeft) != 0;
    field.zero = (flags & kZero) != 0;
    field.sign = (flags & kPlus) ? '+' : (flags & kSpace) ? ' ' : '\0'; // "+" wins over " "
    field.width = std::uint16_t(width);
    AppendDecimalField(out, field, v);
    return true;
}

String DecimalText(int v) {
    Output out;
    AppendDecimal(out, v);
    return out.Take();
}

} // namespace brezzet::format
