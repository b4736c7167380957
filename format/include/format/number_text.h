// Number texts with this system's own digit generation and rounding: fixed
// and exponential notation, decimal places or significant digits, and a
// language variant with the language's thousands separator and decimal point.
#pragma once

#include "format/handler.h"
#include "lang/lookup.h"

namespace brezzet::format {

// Flags that steer the number texts.
struct NumberStyle {
    enum Flag : unsigned {
        ShowSign = 1u << 0,     // "+" before a number that is not negative
        Significant = 1u << 1,  // the digit count counts significant digits
        ExponentSign = 1u << 2, // "+" before an exponent that is not negative
        KeepZeros = 1u << 3,    // fill with trailing zeros up to the digit count
        Fixed = 1u << 4,        // always fixed notation
        Exponential = 1u << 5,  // always exponential notation
        DecimalComma = 1u << 6, // "," as the decimal point
        NoGrouping = 1u << 7,   // no thousands separators (language variants)
    };

    unsigned flags = 0;

    constexpr NumberStyle() = default;
    constexpr NumberStyle(unsigned f) : flags(f) {}

    constexpr bool Has(Flag f) const { return (flags & f) != 0; }
    constexpr NumberStyle With(Flag f) const { return NumberStyle(flags | f); }
    constexpr NumberStyle Without(Flag f) const { return NumberStyle(flags & ~unsigned(f)); }
};

// The digits of a number and the decimal position of the first one: the
// value is about 0.digits * 10^(exponent + 1). exponent is kIntNull for 0 and
// for the double Null.
struct SignificantResult {
    String digits;
    int exponent = kIntNull;
};

// Handler of the ids "n", "ne", "nf", "nl", "nle", "nlf" and their "v" forms:
// the row gives the style's Significant, Exponential and Fixed flags and
// whether the language's separators apply; the format text gives the rest.
void NumberFormatter(const HandlerRequest& request, Output& out);

// The number in automatic, fixed or exponential notation (by the style).
String NumberText(double x, int digits, NumberStyle style, int exponentWidth);

// At most 15 generated digits, rounded half up; zeros beyond them only with
// KeepZeros.
SignificantResult SignificantDigits(double x, int digits, NumberStyle style);

String FixedNotation(double x, int digits, NumberStyle style);
String ExponentNotation(double x, int digits, NumberStyle style, int exponentWidth);

// NumberText with the separators of the language (0 = current).
String LocalizedNumberText(LanguageCode language, double x, int digits, NumberStyle style,
                           int exponentWidth);

// Rewrites a number text: groups integer and exponent digits in threes with
// the separator and puts the decimal point text in place of ".".
String GroupDigits(std::string_view text, std::string_view separator,
                   std::string_view decimalPoint);

// 10^n as a double: exact table values for |n| <= 50, the library beyond.
double PowerOfTen(int n);

} // namespace brezzet::format
