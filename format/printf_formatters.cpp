// printf-style handlers. The specification is "%" + format text + id, where a
// format text that is not plain flags/width/precision counts as empty, so the
// C library always sees exactly one conversion for the one argument.
#include "format/printf_formatters.h"

#include <cstdio>

#include "format/integer_text.h"
#include "format/plain_decimal.h"

namespace format {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "%" + spec-shaped format text + id with the length modifiers replaced.
String BuildSpec(const FormatRequest& r, std::string_view lengthModifier) {
    String spec = "%";
    if (IsConversionSpec(r.formatText)) spec += r.formatText;
    spec += lengthModifier;
    spec += r.id.back(); // the conversion letter; ids never end in "l"
    return spec;
}

int ReadIntArg(const Value& v) {
    return v.IfInt() ? *v.IfInt() : v.ReadInt();
}

// True when every width and precision in the specification fits in an int.
// C libraries differ on larger ones (one refuses, another wraps them), so
// they are refused here before the library sees them.
bool NumbersInRange(const String& spec) {
    long long n = -1;
    for (char c : spec) {
        if (!IsDigit(c)) {
            n = -1;
            continue;
        }
        n = (n < 0 ? 0 : n) * 10 + (c - '0');
        if (n > 2147483647) return false;
    }
    return true;
}

// Runs one conversion; the text is as long as the library reports. A text
// longer than the first buffer is converted again into one of exact size; a
// conversion the library refuses (a width beyond its range) gives "".
template <typename T> String Convert(const String& spec, T arg, std::size_t firstRoom) {
    if (!NumbersInRange(spec)) return String();
    char buf[1000];
    int n = std::snprintf(buf, firstRoom, spec.c_str(), arg);
    if (n < 0) return String();
    if (std::size_t(n) < firstRoom) return String(buf, std::size_t(n));
    String out(std::size_t(n), '\0');
    std::snprintf(out.data(), out.size() + 1, spec.c_str(), arg);
    return out;
}

} // namespace

bool IsConversionSpec(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && (t[i] == '-' || t[i] == '+' || t[i] == ' ' || t[i] == '#' || t[i] == '0'))
        ++i;
    while (i < n && IsDigit(t[i]))
        ++i;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && IsDigit(t[i]))
            ++i;
    }
    return i == n;
}

String IntegerDefaultFormatter(const FormatRequest& r) {
    return IntegerText(ReadIntArg(r.value));
}

bool AppendPlainInteger(String& out, std::string_view formatText, std::string_view id, int v) {
    // The ids "d", "i", "ld" and "li"; "l" changes nothing for an int.
    bool plain = (id.size() == 1 || (id.size() == 2 && id[0] == 'l')) &&
                 (id.back() == 'd' || id.back() == 'i');
    if (!plain) return false;
    if (formatText.empty() && id.size() == 1 && id[0] == 'd') {
        // The bare "d": IntegerText, so the int Null gives the empty text.
        if (v != kIntNull) AppendPlainDecimal(out, formatText, v);
        return true;
    }
    // Flags and a width are written here byte for byte as the C library would
    // (the stamp's "%02d"); anything else goes to the library.
    return AppendPlainDecimal(out, formatText, v);
}

String IntegerFormatter(const FormatRequest& r) {
    int v = ReadIntArg(r.value);
    // A format text that is not a conversion specification counts as empty,
    // the bare "d" fast path included.
    // Both arms are views: with "" as one arm the conditional would make a
    // temporary String, and the view would outlive it.
    std::string_view formatText =
        IsConversionSpec(r.formatText) ? std::string_view(r.formatText) : std::string_view();
    String out;
    if (AppendPlainInteger(out, formatText, r.id, v)) return out;
    // "ld", "lx" ... print exactly as "d", "x": the argument is the 32-bit int.
    String spec = BuildSpec(r, "");
    char conv = spec.back();
    if (conv == 'o' || conv == 'x' || conv == 'X') return Convert(spec, unsigned(v), 1000);
    return Convert(spec, v, 1000);
}

String Int64Formatter(const FormatRequest& r) {
    const Value& v = r.value;
    long long n = v.IfInt64() ? *v.IfInt64() : v.ReadInt64();
    String spec = BuildSpec(r, "ll");
    char conv = spec.back();
    if (conv == 'o' || conv == 'x' || conv == 'X')
        return Convert(spec, static_cast<unsigned long long>(n), 1000);
    return Convert(spec, n, 1000);
}

String FloatFormatter(const FormatRequest& r) {
    const Value& v = r.value;
    double d = v.IfDouble() ? *v.IfDouble() : v.ReadDouble();
    return Convert(BuildSpec(r, ""), d, 256);
}

} // namespace format
