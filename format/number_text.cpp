#include "format/number_text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "format/integer_text.h"
#include "lang/profile.h"
#include "text/ascii.h"

namespace brezzet::format {

namespace {

bool IsDoubleNull(double x) {
    return x < -1e307;
}
using text::IsDigit;

// The digit generation is undefined for infinities and NaNs, so they get a
// text of their own. -inf never arrives here: it lies below -1e307 and so is
// the double Null, which every entry point answers with the empty text first.
String NonFiniteText(double x, NumberStyle style) {
    if (std::isnan(x)) return "nan";
    return style.Has(NumberStyle::ShowSign) ? "+inf" : "inf";
}

int ClampToInt(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// Appends v written with exactly `width` digits (leading zeros).
void AppendFixedWidth(String& out, std::uint32_t v, int width) {
    char buf[8];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = char('0' + v % 10);
        v /= 10;
    }
    out.append(buf, std::size_t(width));
}

// One chunk of digits: the integer part of t (which should lie below
// limit), and the fraction left over. Floating error could push t to the
// limit itself; the chunk is then held at its largest value.
std::uint32_t TakeChunk(double t, std::uint32_t limit, double& rest) {
    double whole = std::floor(t);
    if (whole >= double(limit)) whole = double(limit - 1);
    rest = std::min(t - whole, std::nextafter(1.0, 0.0));
    return std::uint32_t(whole);
}

// Reads a run of decimal digits at i as a non-negative number, held at
// INT_MAX when it would exceed the int range.
std::int64_t ReadClampedDigits(std::string_view s, std::size_t& i) {
    std::int64_t v = 0;
    while (i < s.size() && IsDigit(s[i])) {
        v = std::min<std::int64_t>(v * 10 + (s[i] - '0'), std::int64_t(INT_MAX) + 1);
        ++i;
    }
    return v;
}

} // namespace

double PowerOfTen(int n) {
    static constexpr double kPowers[51] = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12,
        1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
        1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38,
        1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50,
    };
    if (n >= 0 && n <= 50) return kPowers[n];
    if (n < 0 && n >= -50) return 1.0 / kPowers[-n];
    return std::pow(10.0, n);
}

SignificantResult SignificantDigits(double x, int digits, NumberStyle style) {
    SignificantResult result;
    if (IsDoubleNull(x) || !std::isfinite(x)) return result;
    if (x == 0) {
        result.digits.assign(1, '0'); // assign, not "0": GCC 12 warns wrongly at -O3
        return result;
    }

    // a = m * 10^e with 1 <= m < 10. The first guess of e stays within
    // +-300 so that 10^e is a normal double; values beyond (up to 1.8e308,
    // down to the subnormals) are brought into range by the loops, which run
    // once at most for every other value.
    double a = std::fabs(x);
    int e = int(std::clamp(std::floor(std::log10(a)), -300.0, 300.0));
    double m = a / PowerOfTen(e);
    while (m >= 10) {
        m /= 10;
        ++e;
    }
    while (m < 1) {
        m *= 10;
        --e;
    }

    const bool significant = style.Has(NumberStyle::Significant);
    // Wanted digits: significant ones, or all down to the d-th decimal place.
    // A count below 1 (the first digit lies beyond the requested places) is
    // raised to 1: such a value is not rounded up into the last place but
    // prints as zero (0.006 with two places gives "0", -0.004 gives "-0").
    std::int64_t n = significant ? std::int64_t(digits) : std::int64_t(e) + 1 + digits;
    if (n < 1) n = 1;
    const int count = int(std::min<std::int64_t>(n, 15));

    // Digits in chunks that fit 32 bits, each cut toward zero: up to five
    // first, then four at a time, then the last one to three.
    String& d = result.digits;
    d.reserve(16);
    double rest = 0;
    const int first = std::min(count, 5);
    AppendFixedWidth(
        d, TakeChunk(m * PowerOfTen(first - 1), std::uint32_t(PowerOfTen(first)), rest), first);
    int missing = count - first;
    for (; missing >= 4; missing -= 4)
        AppendFixedWidth(d, TakeChunk(rest * 10000, 10000, rest), 4);
    if (missing > 0) {
        std::uint32_t limit = std::uint32_t(PowerOfTen(missing));
        AppendFixedWidth(d, TakeChunk(rest * limit, limit, rest), missing);
    }

    // Round half up; trailing nines that carry are dropped.
    if (rest >= 0.5) {
        while (!d.empty() && d.back() == '9')
            d.pop_back();
        if (d.empty()) {
            d.assign(1, '1');
            ++e;
            if (!significant) ++n;
        } else {
            ++d.back();
        }
    }

    if (style.Has(NumberStyle::KeepZeros)) {
        if (std::int64_t(d.size()) < n) d.append(std::size_t(n) - d.size(), '0');
    } else {
        while (d.size() > 1 && d.back() == '0')
            d.pop_back();
    }
    result.exponent = e;
    return result;
}

String FixedNotation(double x, int digits, NumberStyle style) {
    if (IsDoubleNull(x)) return String();
    if (!std::isfinite(x)) return NonFiniteText(x, style);

    const SignificantResult sd = SignificantDigits(x, digits, style);
    const String& d = sd.digits;
    const bool zero = sd.exponent == kIntNull;
    const std::int64_t e = zero ? 0 : sd.exponent;
    const bool keep = style.Has(NumberStyle::KeepZeros);
    // Decimal places.
    std::int64_t p = digits;
    if (style.Has(NumberStyle::Significant)) p = std::max<std::int64_t>(0, p - e - 1);
    const char dp = style.Has(NumberStyle::DecimalComma) ? ',' : '.';
    const std::int64_t len = std::int64_t(d.size());

    String out;
    if (style.Has(NumberStyle::ShowSign) || (x < 0 && !zero)) out += x < 0 ? '-' : '+';
    if (zero || e < -p) {
        out += '0';
        if (keep && p > 0) {
            out.reserve(out.size() + 1 + std::size_t(p));
            out += dp;
            out.append(std::size_t(p), '0');
        }
    } else if (e < 0) {
        const std::int64_t q = e + p + 1; // digits after the leading zeros
        out.reserve(out.size() + 2 + std::size_t(-e - 1) + std::size_t(std::max(q, len)));
        out += '0';
        out += dp;
        out.append(std::size_t(-e - 1), '0');
        out.append(d, 0, std::size_t(std::min(q, len)));
        if (keep && len < q) out.append(std::size_t(q - len), '0');
    } else if (e >= len) {
        out += d;
        out.append(std::size_t(e - len + 1), '0');
        if (keep && p > 0) {
            out.reserve(out.size() + 1 + std::size_t(p));
            out += dp;
            out.append(std::size_t(p), '0');
        }
    } else {
        out.append(d, 0, std::size_t(e + 1));
        const std::int64_t more = len - e - 1; // digits of d after the integer part
        if (p > 0 && (keep || more > 0)) {
            const std::int64_t taken = std::min(p, more);
            out.reserve(out.size() + 1 + std::size_t(keep ? p : taken));
            out += dp;
            out.append(d, std::size_t(e + 1), std::size_t(taken));
            if (keep && taken < p) out.append(std::size_t(p - taken), '0');
        }
    }
    return out;
}

String ExponentNotation(double x, int digits, NumberStyle style, int exponentWidth) {
    if (IsDoubleNull(x)) return String();
    if (!std::isfinite(x)) return NonFiniteText(x, style);

    // The digit count always counts significant digits here.
    const SignificantResult sd = SignificantDigits(x, digits, style.With(NumberStyle::Significant));
    const String& d = sd.digits;
    const int e = sd.exponent == kIntNull ? 0 : sd.exponent;

    String out;
    out.reserve(d.size() + 8);
    if (x < 0)
        out += '-';
    else if (style.Has(NumberStyle::ShowSign))
        out += '+';
    out += d[0];
    if (d.size() > 1) {
        out += style.Has(NumberStyle::DecimalComma) ? ',' : '.';
        out.append(d, 1);
    }
    out += 'e';
    out +=
        RadixText(e, 10, exponentWidth, '0', style.Has(NumberStyle::ExponentSign) ? 1 : 0, false);
    return out;
}

String NumberText(double x, int digits, NumberStyle style, int exponentWidth) {
    if (IsDoubleNull(x)) return String();
    if (!std::isfinite(x)) return NonFiniteText(x, style);

    bool exponential;
    if (style.Has(NumberStyle::Exponential)) {
        exponential = true;
    } else if (style.Has(NumberStyle::Fixed)) {
        exponential = false;
    } else {
        const double a = std::fabs(x);
        exponential = a != 0 && (a <= 1e-15 || a >= 1e15);
        if (!exponential && a != 0 && style.Has(NumberStyle::Significant)) {
            const double limit = PowerOfTen(ClampToInt(2 * std::int64_t(digits)));
            exponential = a * limit <= 1 || a >= limit;
        }
    }
    return exponential ? ExponentNotation(x, digits, style, exponentWidth)
                       : FixedNotation(x, digits, style);
}

String LocalizedNumberText(LanguageCode language, double x, int digits, NumberStyle style,
                           int exponentWidth) {
    if (IsDoubleNull(x)) return String();
    const lang::LanguageProfile& profile = lang::LanguageProfileOf(language);
    // A language without locale data has no decimal point text; "." keeps the
    // fraction apart from the integer digits rather than gluing them together.
    const String decimalPoint = style.Has(NumberStyle::DecimalComma) ? String(",")
                                : profile.decimalPoint.empty()       ? String(".")
                                                                     : profile.decimalPoint;
    const String separator =
        style.Has(NumberStyle::NoGrouping) ? String() : profile.thousandsSeparator;
    return GroupDigits(
        NumberText(x, digits, style.Without(NumberStyle::DecimalComma), exponentWidth), separator,
        decimalPoint);
}

String GroupDigits(std::string_view text, std::string_view separator,
                   std::string_view decimalPoint) {
    String out;
    if (text.empty()) return out;
    out.reserve(text.size() + text.size() / 3 * separator.size() + decimalPoint.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto copyNonDigits = [&] {
        const std::size_t start = i;
        while (i < n && !IsDigit(text[i]))
            ++i;
        out.append(text, start, i - start);
    };
    // A run of digits in groups of three counted from its right end.
    auto copyGrouped = [&] {
        const std::size_t start = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        const std::size_t len = i - start;
        for (std::size_t k = 0; k < len; ++k) {
            if (k > 0 && (len - k) % 3 == 0) out.append(separator);
            out += text[start + k];
        }
    };

    copyNonDigits();
    copyGrouped();
    if (i < n && text[i] == '.') {
        out.append(decimalPoint);
        const std::size_t start = ++i;
        while (i < n && IsDigit(text[i]))
            ++i;
        out.append(text, start, i - start); // fraction digits are never grouped
    }
    copyNonDigits();
    copyGrouped();
    out.append(text, i);
    return out;
}

void NumberFormatter(const HandlerRequest& request, Output& out) {
    const Value& value = request.value;
    if (value.IsNullValue()) return;
    const double x = value.ReadDouble();

    // Format text: ["+"] [digit count] ["@"] [","] ["!"] ["^" ["+"] [width]],
    // each part recognised only in this order; the rest is ignored.
    std::string_view f = request.formatText;
    std::size_t i = 0;
    NumberStyle style(request.params.numberStyle);
    int digits = 6;
    int exponentWidth = 0;
    if (i < f.size() && f[i] == '+') {
        style = style.With(NumberStyle::ShowSign);
        ++i;
    }
    {
        // A count beyond the int range is held at the nearest int limit.
        const bool negative = i + 1 < f.size() && f[i] == '-' && IsDigit(f[i + 1]);
        if (negative) ++i;
        if (i < f.size() && IsDigit(f[i])) {
            const std::int64_t v = ReadClampedDigits(f, i);
            digits = ClampToInt(negative ? -v : v);
        }
    }
    if (i < f.size() && f[i] == '@') {
        style = style.With(NumberStyle::NoGrouping);
        ++i;
    }
    if (i < f.size() && f[i] == ',') {
        style = style.With(NumberStyle::DecimalComma);
        ++i;
    }
    if (i < f.size() && f[i] == '!') {
        style = style.With(NumberStyle::KeepZeros);
        ++i;
    }
    if (i < f.size() && f[i] == '^') {
        ++i;
        if (i < f.size() && f[i] == '+') {
            style = style.With(NumberStyle::ExponentSign);
            ++i;
        }
        exponentWidth = ClampToInt(ReadClampedDigits(f, i));
    }

    out += request.params.localized
               ? LocalizedNumberText(request.language, x, digits, style, exponentWidth)
               : NumberText(x, digits, style, exponentWidth);
}

} // namespace brezzet::format
