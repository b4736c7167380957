/*
 * Writes stamps from one layout, reading its format texts ahead and redoing a piece when what it
 * shows has changed. The constructor turns each part into fixed text, a compiled integer plan, or
 * a piece that FormatPiece formats at each rebuild. Build brings the pieces up to date through
 * Update, adds up their lengths and copies their bytes into one buffer. Update compares a piece's
 * key with the one kept from its last build, so a key must cover whatever the piece's output
 * depends on.
 */
#include "stamp/stamp_plan.h"

#include <cstring>

#include "format/directive.h"

namespace brezzet::stamp {

namespace {

using Key = std::array<std::int64_t, 4>;

// The field of a format text of digits alone: leading zeros fill with zeros,
// the digits after them are the width. None for a width the plain path does
// not write.
std::optional<format::DecimalField> DigitsField(std::string_view digits) {
    // "02" gives zero fill and width 2, "5" gives width 5 alone, and an empty text gives width 0.
    // The limit is tested after each digit, so a long run of digits returns before width can
    // overflow.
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
    // Keyed by whole milliseconds: 617542500 ns counts as 617, so a later moment within that
    // millisecond reuses the bytes.
    case Piece::kEpoch: return Key{m.epochSeconds, m.nanosecond / 1000000, 0, 0};
    case Piece::kElapsed: return DurationKey(d.elapsed);
    case Piece::kDelta: return DurationKey(d.delta);
    case Piece::kSpan: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool IsPrintableAscii(std::string_view text) {
    // Bytes of 0x80 and above fail whether char is signed or not: they are either negative, so
    // below the blank, or greater than '~'. An empty text passes.
    for (const char c : text)
        if (c < ' ' || c > '~') return false;
    return true;
}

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
        case format::FormatTokenizer::Chunk::kEnd:
            plan.printable_ = true;
            for (const Step& step : plan.steps_)
                plan.printable_ = plan.printable_ && IsPrintableAscii(step.text);
            return plan;
        case format::FormatTokenizer::Chunk::kText:
            if (!plan.steps_.empty() && plan.steps_.back().argument < 0)
                plan.steps_.back().text += tokens.Text();
            else
                plan.steps_.push_back({String(tokens.Text()), -1, {}});
            break;
        case format::FormatTokenizer::Chunk::kDirective: {
            // Equal pointers mean that nothing stands between the digits and the id. The unsigned
            // comparison refuses a negative argument too, since it turns into a large number.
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

// An upper bound that sizes the buffer Run writes to without checks. For "%02d-%02d" it is 5 + 2 *
// kLongestDecimal: two widths of 2, one byte of text and room for two numbers.
std::size_t IntPlan::LongestText() const {
    std::size_t size = 0;
    for (const Step& step : steps_)
        size += step.argument < 0 ? step.text.size() : step.field.width + format::kLongestDecimal;
    return size;
}

char* IntPlan::Run(const int* arguments, char* at) const {
    for (const Step& step : steps_) {
        if (step.argument < 0) {
            std::memcpy(at, step.text.data(), step.text.size());
            at += step.text.size();
            continue;
        }
        const int v = arguments[step.argument];
        const format::DecimalField& field = step.field;
        // The stamp's usual field, "02" of 0 to 99, is one pair of digits.
        if (field.zero && field.width == 2 && unsigned(v) < 100) {
            // 7 copies the two bytes at offset 14. A negative value becomes large as unsigned, so
            // it misses this branch and goes to WriteDecimalField.
            std::memcpy(at, format::detail::kDigitPairs + 2 * v, 2);
            at += 2;
            continue;
        }
        at = format::WriteDecimalField(at, field, v);
    }
    return at;
}

// Each part keeps a pointer into the layout, so the layout must outlive the plan and stay in
// place.
StampPlan::StampPlan(const StampLayout& layout, LanguageCode language) : language_(language) {
    for (const StampPart& part : layout) {
        Part p{&part, std::nullopt, false, {}, {}, {}, 0, false};
        if (part.piece && IntArgumentCount(*part.piece) > 0)
            p.plan = IntPlan::Compile(part.text.data(), IntArgumentCount(*part.piece));
        if (p.plan) p.bytes.resize(p.plan->LongestText());
        // Build calls Update for pieces alone, so a fixed text gets its length and printable flag
        // here.
        if (!part.piece) {
            p.bytes = part.text;
            p.length = p.bytes.size();
            p.printable = IsPrintableAscii(p.bytes);
        }
        parts_.push_back(std::move(p));
    }
}

std::string_view StampPlan::Build(const moment::StampMoment& moment,
                                  const StampDurations& durations, bool& printable) {
    printable = true;
    std::size_t size = 0;
    for (Part& p : parts_) {
        if (p.part->piece) Update(p, *p.part->piece, moment, durations);
        size += p.length;
        printable = printable && p.printable;
    }
    // The buffer grows but does not shrink; a shorter stamp leaves old bytes behind its end, which
    // the returned size cuts off. The view points into this buffer, so the next Build may
    // overwrite what it shows.
    if (stamp_.size() < size) stamp_.resize(size);
    char* at = stamp_.data();
    for (const Part& p : parts_) {
        std::memcpy(at, p.bytes.data(), p.length);
        at += p.length;
    }
    return std::string_view(stamp_.data(), size);
}

void StampPlan::Update(Part& p, Piece piece, const moment::StampMoment& moment,
                       const StampDurations& durations) {
    const std::optional<Key> key = KeyOf(piece, moment, durations);
    if (key && p.built && *key == p.key && (piece != Piece::kZone || moment.zoneName == p.zoneName))
        return;
    if (p.plan) {
        int arguments[kMaxIntArguments];
        IntArgumentsOf(piece, moment, arguments);
        p.length = std::size_t(p.plan->Run(arguments, p.bytes.data()) - p.bytes.data());
        // Digits, signs, blanks and the plan's texts.
        p.printable = p.plan->Printable();
    } else {
        p.bytes = FormatPiece(piece, p.part->text.data(), moment, language_, durations);
        p.length = p.bytes.size();
        p.printable = IsPrintableAscii(p.bytes);
    }
    // A piece without a key stays marked as not built, which sends it through a rebuild on the
    // next call.
    p.built = key.has_value();
    if (key) p.key = *key;
    if (piece == Piece::kZone) p.zoneName = moment.zoneName;
}

} // namespace brezzet::stamp
