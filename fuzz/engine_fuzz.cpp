// Format engine: a format text and a list of Values decoded from the input
// (every type, Nulls, extremes, NaN, empty and long strings, lone surrogates,
// dates and times with odd fields) through FormatValues. ValueTypeError is
// the one exception a caller may see; anything else is a finding. Every
// result is also checked against a plain second reading of the grammar
// (grammar_reference.cpp) on the same handlers.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include <brezzet/format.h>

#include "grammar_reference.h"
#include "lang/lookup.h"

namespace brezzet {
namespace {

using brezzet::Value;

// Inputs that legitimately ask for huge output (a width, precision or digit
// count in the hundred thousands in a directive's format text) are skipped:
// the text they ask for is long by design, not by fault.
constexpr long kMaxNumber = 100000;
constexpr long kMaxNumberSum = 1000000;

// A roman numeral has one letter per thousand: with an "r" or "R" in the
// format text, arguments beyond ten million (ten thousand letters and more)
// are skipped. Such arguments still meet every other handler.
constexpr int kMaxRomanArgument = 10000000;

bool IsMarker(char c) {
    return c != 0 && std::strchr("$:<>=", c) != nullptr;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The format texts that the directives hand to their handlers, built as the
// grammar builds them, so that digits meet where the grammar joins them: a "*"
// not followed by a marker writes its argument's digits, and a marker drops
// the plain characters read since the last one, so "%1:*.=000000000d" with 1
// hands "d" the width 1000000000 (the "." goes, "1" and the zeros meet), as
// does "%*1*s" with 99999 and 99999 the width 99999199999. Such a "*" is
// written as one digit "9" here, and sets *starDigits. Null texts are left
// out: they are printed as they stand.
std::vector<std::string> DirectiveFormatTexts(std::string_view f, bool* starDigits) {
    std::vector<std::string> texts;
    auto at = [&](std::size_t k) { return k < f.size() ? f[k] : '\0'; };
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] != '%') {
            ++i;
            continue;
        }
        if (at(i + 1) == '%') {
            i += 2;
            continue;
        }
        std::string text, pending;
        for (++i;;) {
            const char c = at(i);
            if (IsMarker(c) || c == '~') {
                if (c == '~') text.clear();
                pending.clear();
                ++i;
            } else if (c == '*') {
                text += pending;
                pending.clear();
                if (!IsMarker(at(++i))) {
                    text += '9';
                    *starDigits = true;
                }
            } else if (c == '[') {
                text += pending;
                pending.clear();
                for (++i; at(i) != '\0' && at(i) != ']'; ++i)
                    text += f[i];
                if (at(i) == ']') ++i;
                if (!IsLetter(at(i)) && at(i) != '~') break;
            } else if (c == '\0' || c == '`' || IsLetter(c)) {
                break;
            } else {
                pending += c;
                ++i;
            }
        }
        texts.push_back(text + pending);
    }
    return texts;
}

// The largest magnitude among the arguments that read as an int, Nulls left
// out.
long LargestIntMagnitude(const std::vector<Value>& args) {
    long largest = 0;
    for (const Value& v : args) {
        try {
            const int n = v.ReadInt();
            if (n != brezzet::kIntNull) largest = std::max(largest, std::labs(long(n)));
        } catch (const brezzet::ValueTypeError&) {
        }
    }
    return largest;
}

bool AsksForHugeOutput(const std::string& format, const std::vector<Value>& args) {
    const std::string_view f = format.c_str(); // the engine reads up to the first NUL
    bool starDigits = false;
    long sum = 0;
    for (const std::string& text : DirectiveFormatTexts(f, &starDigits)) {
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] < '0' || text[i] > '9') {
                ++i;
                continue;
            }
            long n = 0;
            for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
                if ((n = n * 10 + (text[i] - '0')) > kMaxNumber) return true;
            if ((sum += n) > kMaxNumberSum) return true;
        }
    }
    const long largest = LargestIntMagnitude(args);
    if (starDigits && largest > 9) return true;
    if (f.find_first_of("rR") != std::string::npos && largest > kMaxRomanArgument) return true;
    return false;
}

double PickDouble(FuzzedDataProvider& in) {
    static const double kEdges[] = {0.0,
                                    -0.0,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    -std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::denorm_min(),
                                    std::numeric_limits<double>::min(),
                                    std::numeric_limits<double>::max(),
                                    -std::numeric_limits<double>::max(),
                                    -1e308,
                                    -1e307,
                                    1e15,
                                    1e-15,
                                    0.5,
                                    -2.5,
                                    9.999999999999999e22,
                                    2147483648.0,
                                    -9223372036854775808.0};
    if (in.ConsumeBool()) return kEdges[in.ConsumeIntegralInRange<std::size_t>(0, 18)];
    std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

String PickString(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return String();
    case 1: return in.ConsumeRandomLengthString(64);
    default: { // a long text: a short piece repeated
        String piece = in.ConsumeRandomLengthString(8);
        String out;
        for (int n = in.ConsumeIntegralInRange(0, 600); n > 0; --n)
            out += piece;
        return out;
    }
    }
}

WString PickWString(FuzzedDataProvider& in) {
    WString out;
    for (int n = in.ConsumeIntegralInRange(0, 24); n > 0; --n) {
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: out += char16_t(in.ConsumeIntegralInRange(0xD800, 0xDFFF)); break; // surrogates
        case 1: out += char16_t(in.ConsumeIntegralInRange(0xEE00, 0xEEFF)); break; // byte units
        case 2: out += char16_t(in.ConsumeIntegralInRange(0x20, 0x7E)); break;
        default: out += in.ConsumeIntegral<char16_t>();
        }
    }
    return out;
}

brezzet::Date PickDate(FuzzedDataProvider& in) {
    brezzet::Date d;
    d.day = in.ConsumeIntegral<std::uint8_t>();
    d.month = in.ConsumeIntegral<std::uint8_t>();
    d.year = in.ConsumeBool() ? in.ConsumeIntegral<std::int16_t>()
                              : std::int16_t(in.ConsumeIntegralInRange(1900, 2100));
    return d;
}

Value PickValue(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0: return Value();
    case 1: {
        static constexpr int kEdges[] = {brezzet::kIntNull, INT32_MAX, -1, 0, 1, 12, 13, 3999};
        return in.ConsumeBool() ? Value(kEdges[in.ConsumeIntegralInRange(0, 7)])
                                : Value(in.ConsumeIntegral<int>());
    }
    case 2: return Value(PickDouble(in));
    case 3: return Value(PickString(in));
    case 4: return Value(PickDate(in));
    case 5: {
        brezzet::Time t;
        static_cast<brezzet::Date&>(t) = PickDate(in);
        t.hour = in.ConsumeIntegral<std::uint8_t>();
        t.minute = in.ConsumeIntegral<std::uint8_t>();
        t.second = in.ConsumeIntegral<std::uint8_t>();
        return Value(t);
    }
    case 6: return Value::Error(in.ConsumeRandomLengthString(16));
    case 7: return Value(PickWString(in));
    case 8: {
        static constexpr std::int64_t kEdges[] = {brezzet::kInt64Null, INT64_MAX, -1, 4294967301};
        return in.ConsumeBool() ? Value(kEdges[in.ConsumeIntegralInRange(0, 3)])
                                : Value(in.ConsumeIntegral<std::int64_t>());
    }
    default: return Value(in.ConsumeBool());
    }
}

// A program's own handler, so that its adapter and its request are fuzzed
// too: it shows what it was given.
String EchoFormatter(const brezzet::FormatRequest& r) {
    return "{" + r.formatText + "|" + r.id + "|" + std::to_string(r.value.TypeNumber()) + "}";
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace brezzet;
    brezzet::SelectLanguage(brezzet::kEnUs); // as the program's start-up does
    brezzet::AddFormatHandler(brezzet::kAnyValueType, "qq", EchoFormatter);
    brezzet::AddFormatHandler(brezzet::kIntType, "Q", EchoFormatter);
    brezzet::AddFormatHandler(brezzet::kIntType, "d", EchoFormatter); // a standard key: ignored
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    FuzzedDataProvider in(data, size);
    // The current language, or one of the known ones (their profiles and
    // texts), or a code no table has.
    static const std::vector<brezzet::LanguageCode> languages = [] {
        std::vector<brezzet::LanguageCode> all = lang::KnownLanguages();
        all.push_back(0);
        all.push_back(brezzet::ParseLanguageCode("EN-GB"));
        all.push_back(brezzet::ParseLanguageCode("DE-DE windows-1252"));
        all.push_back(brezzet::ParseLanguageCode("XX-YY"));
        return all;
    }();
    brezzet::LanguageCode language =
        languages[in.ConsumeIntegralInRange<std::size_t>(0, languages.size() - 1)];
    std::vector<Value> args;
    for (int n = in.ConsumeIntegralInRange(0, 6); n > 0; --n)
        args.push_back(PickValue(in));
    std::string format = in.ConsumeRemainingBytesAsString();
    if (AsksForHugeOutput(format, args)) return 0;

    std::vector<const Value*> refs;
    for (const Value& v : args)
        refs.push_back(&v);
    String out, expected;
    bool raised = false, expectedRaised = false;
    try {
        out = brezzet::FormatValues(language, format.c_str(), refs.data(), int(refs.size()));
    } catch (const brezzet::ValueTypeError&) {
        raised = true;
    }
    try {
        expected = fuzz::ReferenceFormat(language, format.c_str(), args);
    } catch (const brezzet::ValueTypeError&) {
        expectedRaised = true;
    }
    if (raised != expectedRaised || out != expected) __builtin_trap();
    // A format text without directives is copied as it is.
    if (std::strchr(format.c_str(), '%') == nullptr && out != format.c_str()) __builtin_trap();
    return 0;
}
