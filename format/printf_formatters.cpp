// printf-style handlers. The specification is "%" + format text + length
// modifier + conversion, where a format text that is not plain
// flags/width/precision counts as empty, so the C library always sees exactly
// one conversion for the one argument.
#include "printf_formatters.h"

#include <cstdio>

#include "format/plain_decimal.h"
#include "text/ascii.h"

namespace brezzet::format {

namespace {

using text::IsDigit;

// The format text when it may enter a specification, else the empty text.
std::string_view SpecText(std::string_view formatText) {
    return IsConversionSpec(formatText) ? formatText : std::string_view();
}

String BuildSpec(std::string_view text, const char* lengthModifier, char conversion) {
    String spec = "%";
    spec += text;
    spec += lengthModifier;
    spec += conversion;
    return spec;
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

// The field width of a specification: the digits after "%" and the flags
// (0 without them). IsConversionSpec has vouched for its shape.
std::size_t FieldWidth(const String& spec) {
    std::size_t i = 1, width = 0;
    while (i < spec.size() && !IsDigit(spec[i]) && spec[i] != '.')
        ++i;
    for (; i < spec.size() && IsDigit(spec[i]); ++i)
        width = width * 10 + std::size_t(spec[i] - '0');
    return width;
}

// Room for what a conversion may write beyond its width (a sign, a prefix,
// digits and an exponent); a text longer still is converted again.
constexpr std::size_t kRoomBeyondWidth = 64;

// Converts into the output, where `room` bytes are made for the text and its
// NUL; returns the character count the library reports, or -1. The output
// holds the text when the count is below the room, and is as it was
// otherwise.
template <typename T> int ConvertInto(Output& out, std::size_t room, const String& spec, T arg) {
    const std::size_t start = out.Size();
    const int n = std::snprintf(out.Extend(room), room, spec.c_str(), arg);
    out.Truncate(n >= 0 && std::size_t(n) < room ? start + std::size_t(n) : start);
    return n;
}

// Runs one conversion and appends its text, as long as the library reports.
// A text longer than the first buffer is converted again into one of exact
// size; a conversion the library refuses (a width beyond its range) adds
// nothing. A text is at least as long as its width, so a field wider than
// the buffer is converted straight into the output: a first try in the
// buffer would have the library write the whole field only to count it.
template <typename T>
void AppendConversion(Output& out, const String& spec, T arg, std::size_t firstRoom) {
    if (!NumbersInRange(spec)) return;
    int n;
    if (const std::size_t width = FieldWidth(spec); width >= firstRoom) {
        n = ConvertInto(out, width + kRoomBeyondWidth, spec, arg);
        if (n < 0 || std::size_t(n) < width + kRoomBeyondWidth) return;
    } else {
        char buf[1000];
        n = std::snprintf(buf, firstRoom, spec.c_str(), arg);
        if (n < 0) return;
        if (std::size_t(n) < firstRoom) {
            out += std::string_view(buf, std::size_t(n));
            return;
        }
    }
    // snprintf ends with a NUL, which lands on one byte more.
    ConvertInto(out, std::size_t(n) + 1, spec, arg);
}

bool IsUnsignedConversion(char c) {
    return c == 'o' || c == 'x' || c == 'X';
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

void IntegerDefaultFormatter(const HandlerRequest& r, Output& out) {
    const int v = r.value.ReadInt();
    if (v != kIntNull) AppendDecimal(out, v);
}

namespace {

// IntegerFormatter's conversions that the C library makes.
void AppendIntegerConversion(const HandlerRequest& r, Output& out, int v) {
    const char conversion = r.params.conversion;
    if (conversion == 'd' || conversion == 'i') {
        if (SpecText(r.formatText).empty()) {
            // Only the bare "d" prints the int Null as the empty text.
            const bool bareD = conversion == 'd' && r.params.lengthModifier == 0;
            if (!bareD || v != kIntNull) AppendDecimal(out, v);
            return;
        }
    }
    // "ld", "lx" ... print exactly as "d", "x": the argument is the 32-bit int.
    const String spec = BuildSpec(SpecText(r.formatText), "", conversion);
    if (IsUnsignedConversion(conversion))
        AppendConversion(out, spec, unsigned(v), 1000);
    else
        AppendConversion(out, spec, v, 1000);
}

// IntegerFormatter past its usual directive. Out of line, so that the usual
// directive's path saves no registers for the calls made here.
[[gnu::noinline]] void AppendInteger(const HandlerRequest& r, Output& out) {
    // Flags and a width are written here byte for byte as the C library
    // would; "l" changes nothing for an int.
    const char conversion = r.params.conversion;
    const int v = r.value.ReadInt();
    if ((conversion == 'd' || conversion == 'i') && !r.formatText.empty() &&
        AppendPlainDecimal(out, r.formatText, v))
        return;
    AppendIntegerConversion(r, out, v);
}

} // namespace

void IntegerFormatter(const HandlerRequest& r, Output& out) {
    // The stamp's directive, "%02d" of an int, written in place without a
    // call when the output has the room.
    const int* v = r.value.IfInt();
    if (v && r.params.conversion == 'd' && IsZeroFillField(r.formatText) &&
        out.Room() >= kLongestDecimal) {
        out.Commit(WriteZeroFilled(out.End(), r.formatText[1] - '0', *v));
        return;
    }
    AppendInteger(r, out);
}

void Int64Formatter(const HandlerRequest& r, Output& out) {
    const long long n = r.value.ReadInt64();
    const char conversion = r.params.conversion;
    const String spec = BuildSpec(SpecText(r.formatText), "ll", conversion);
    if (IsUnsignedConversion(conversion))
        AppendConversion(out, spec, static_cast<unsigned long long>(n), 1000);
    else
        AppendConversion(out, spec, n, 1000);
}

void FloatFormatter(const HandlerRequest& r, Output& out) {
    AppendConversion(out, BuildSpec(SpecText(r.formatText), "", r.params.conversion),
                     r.value.ReadDouble(), 256);
}

} // namespace brezzet::format
