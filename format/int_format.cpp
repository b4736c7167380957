#include "format/int_format.h"

#include <cstring>

#include "format/directive.h"
#include "text/ascii.h"

namespace brezzet::format {

namespace {

// The field of a format text of digits alone: leading zeros fill with zeros,
// the digits after them are the width. None for a width the plain path does
// not write.
std::optional<DecimalField> DigitsField(std::string_view digits) {
    DecimalField field;
    std::size_t i = 0;
    for (; i < digits.size() && digits[i] == '0'; ++i)
        field.zero = true;
    std::size_t width = 0;
    for (; i < digits.size(); ++i) {
        if (!text::IsDigit(digits[i])) return std::nullopt;
        width = width * 10 + std::size_t(digits[i] - '0');
        if (width > std::size_t(kPlainDecimalMaxWidth)) return std::nullopt;
    }
    field.width = std::uint16_t(width);
    return field;
}

// A field other than a pair of digits, out of the format's loop: inlined, its
// registers would make every run pay for saving them.
[[gnu::noinline]] char* WriteWideField(char* at, DecimalField field, int v) {
    return WriteDecimalField(at, field, v);
}

} // namespace

std::optional<IntFormat> IntFormat::Compile(const char* formatText, int argumentCount) {
    IntFormat format;
    FormatTokenizer tokens(formatText, argumentCount);
    for (;;) {
        switch (tokens.Next()) {
        case FormatTokenizer::Chunk::kEnd:
            format.printable_ = true;
            for (const Step& step : format.steps_)
                format.printable_ = format.printable_ && text::IsPrintableAscii(step.text);
            return format;
        case FormatTokenizer::Chunk::kText:
            // The text before the next field, or after the last one.
            if (format.steps_.empty() || format.steps_.back().argument >= 0)
                format.steps_.emplace_back();
            format.steps_.back().text += tokens.Text();
            break;
        case FormatTokenizer::Chunk::kDirective: {
            const Directive& d = tokens.Current();
            // The plain directive: digits alone before its id "d", which
            // are its format text, and an argument it names.
            const bool plain =
                d.id == "d" && d.flags == 0 && unsigned(d.argument) < unsigned(argumentCount);
            const std::optional<DecimalField> field =
                plain ? DigitsField(d.formatText) : std::nullopt;
            if (!field) return std::nullopt;
            if (format.steps_.empty() || format.steps_.back().argument >= 0)
                format.steps_.emplace_back();
            format.steps_.back().argument = d.argument;
            format.steps_.back().field = *field;
            format.steps_.back().pair = field->zero && field->width == 2;
            tokens.EndDirective(d.id.size());
            break;
        }
        }
    }
}

std::size_t IntFormat::LongestText() const {
    std::size_t size = 0;
    for (const Step& step : steps_)
        size += step.text.size() + (step.argument < 0 ? 0 : step.field.width + kLongestDecimal);
    return size;
}

char* IntFormat::Run(const int* arguments, char* at) const {
    for (const Step& step : steps_) {
        // Mostly none or a single separator, which a call to memcpy would
        // only slow down.
        if (step.text.size() == 1)
            *at = step.text[0];
        else if (!step.text.empty())
            std::memcpy(at, step.text.data(), step.text.size());
        at += step.text.size();
        if (step.argument < 0) continue;
        const int v = arguments[step.argument];
        // The stamp's usual field, "02" of 0 to 99, is one pair of digits.
        if (step.pair && unsigned(v) < 100) {
            std::memcpy(at, detail::kDigitPairs + 2 * v, 2);
            at += 2;
            continue;
        }
        at = WriteWideField(at, step.field, v);
    }
    return at;
}

} // namespace brezzet::format
