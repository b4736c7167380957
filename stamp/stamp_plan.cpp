#include "stamp/stamp_plan.h"

#include "format/directive.h"

namespace brezzet::stamp {

namespace {

using Key = std::array<std::int64_t, 4>;

// The field of a format text of digits alone: leading zeros fill with zeros,
// the digits after them are the width. None for a width the plain path does
// not write.
std::optional<format::DecimalField> DigitsField(std::string_view digits) {
    format::DecimalField field;
    std::size_t i = 0;
    for (; i < digits.size() && digits[i] == '0'; ++i)
        field.zero = true;
    std::size_t width = 0;
    for (; i < digits.size(); ++i) {
        if (!text::IsDigit(digits[i])) return std::nullopt;
        width = width * 10 + std::size_t(digits[i] - '0');
        if (width > std::size_t(format::kPlainDecimalMaxWidth)) return std::nullopt;
    }
    field.width = std::uint16_t(width);
    return field;
}

Key DurationKey(const Duration& d) {
    return {d.seconds, d.nanosecond, d.negative, 0};
}

// What the piece shows; none for a piece that is built every time.
std::optional<Key> KeyOf(Piece piece, const moment::StampMoment& m, const StampDurations& d) {
    const moment::CivilTime& c = m.civil;
    switch (piece) {
    case Piece::kDate:
    case Piece::kWeek: return Key{c.year, c.month, c.day, 0};
    case Piece::kTime: return Key{c.hour, c.minute, c.second, 0};
    case Piece::kFrac: return Key{m.nanosecond, 0, 0, 0};
    case Piece::kZone: return Key{m.utcOffset, m.utc, 0, 0};
    case Piece::kEpoch: return Key{m.epochSeconds, m.nanosecond / 1000000, 0, 0};
    case Piece::kElapsed: return DurationKey(d.elapsed);
    case Piece::kDelta: return DurationKey(d.delta);
    case Piece::kSpan: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<IntPlan> IntPlan::Compile(const char* formatText, int argumentCount) {
    // The tokenizer reads argument values only for "*", whose directive has
    // no plan; these stand in for the real ones.
    std::array<Value, kMaxIntArguments> values;
    std::array<const Value*, kMaxIntArguments> pointers{};
    if (argumentCount > int(values.size())) return std::nullopt;
    for (int i = 0; i < argumentCount; ++i) {
        values[std::size_t(i)] = Value(0);
        pointers[std::size_t(i)] = &values[std::size_t(i)];
    }
    IntPlan plan;
    format::FormatTokenizer tokens(formatText, pointers.data(), argumentCount);
    for (;;) {
        switch (tokens.Next()) {
        case format::FormatTokenizer::Chunk::kEnd: return plan;
        case format::FormatTokenizer::Chunk::kText:
            if (!plan.steps_.empty() && plan.steps_.back().argument < 0)
                plan.steps_.back().text += tokens.Text();
            else
                plan.steps_.push_back({String(tokens.Text()), -1, {}});
            break;
        case format::FormatTokenizer::Chunk::kDirective: {
            const format::Directive& d = tokens.Current();
            // The plain directive: its format text is the digits right
            // before its id "d", as written, and it names an argument.
            const bool plain = d.id == "d" && !d.hasNullText &&
                               d.padding == format::Padding::kNone &&
                               d.formatText.data() + d.formatText.size() == d.id.data() &&
                               unsigned(d.argument) < unsigned(argumentCount);
            const std::optional<format::DecimalField> field =
                plain ? DigitsField(d.formatText) : std::nullopt;
            if (!field) return std::nullopt;
            plan.steps_.push_back({String(), d.argument, *field});
            tokens.EndDirective(d.id.size());
            break;
        }
        }
    }
}

void IntPlan::Run(const int* arguments, String& out) const {
    for (const Step& step : steps_) {
        if (step.argument < 0) {
            out += step.text;
            continue;
        }
        const std::size_t size = out.size();
        out.resize(size + step.field.width + format::kLongestDecimal);
        char* end =
            format::WriteDecimalField(out.data() + size, step.field, arguments[step.argument]);
        out.resize(std::size_t(end - out.data()));
    }
}

StampPlan::StampPlan(const StampLayout& layout, LanguageCode language) : language_(language) {
    for (const StampPart& part : layout) {
        Part p{&part, std::nullopt, false, {}, {}, {}};
        if (part.piece && IntArgumentCount(*part.piece) > 0)
            p.plan = IntPlan::Compile(part.text.data(), IntArgumentCount(*part.piece));
        parts_.push_back(std::move(p));
    }
}

void StampPlan::Append(const moment::StampMoment& moment, const StampDurations& durations,
                       String& out) {
    for (Part& p : parts_) {
        const StampPart& part = *p.part;
        if (!part.piece) {
            out += part.text;
            continue;
        }
        const std::optional<Key> key = KeyOf(*part.piece, moment, durations);
        const bool same = key && p.built && *key == p.key &&
                          (*part.piece != Piece::kZone || moment.zoneName == p.zoneName);
        if (!same) {
            int arguments[kMaxIntArguments];
            if (p.plan) {
                p.bytes.clear();
                IntArgumentsOf(*part.piece, moment, arguments);
                p.plan->Run(arguments, p.bytes);
            } else {
                p.bytes = FormatPiece(*part.piece, part.text.data(), moment, language_, durations);
            }
            p.built = key.has_value();
            if (key) p.key = *key;
            if (*part.piece == Piece::kZone) p.zoneName = moment.zoneName;
        }
        out += p.bytes;
    }
}

} // namespace brezzet::stamp
