#include "pieces/stamp_plan.h"

#include <cstring>

#include "format/directive.h"

namespace brezzet::pieces {

namespace {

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

// A field other than a pair of digits, out of the plan's loop: inlined, its
// registers would make every run pay for saving them.
[[gnu::noinline]] char* WriteWideField(char* at, format::DecimalField field, int v) {
    return format::WriteDecimalField(at, field, v);
}

} // namespace

bool IsPrintableAscii(std::string_view text) {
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
            // The text before the next field, or after the last one.
            if (plan.steps_.empty() || plan.steps_.back().argument >= 0) plan.steps_.emplace_back();
            plan.steps_.back().text += tokens.Text();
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
            if (plan.steps_.empty() || plan.steps_.back().argument >= 0) plan.steps_.emplace_back();
            plan.steps_.back().argument = d.argument;
            plan.steps_.back().field = *field;
            plan.steps_.back().pair = field->zero && field->width == 2;
            tokens.EndDirective(d.id.size());
            break;
        }
        }
    }
}

std::size_t IntPlan::LongestText() const {
    std::size_t size = 0;
    for (const Step& step : steps_)
        size +=
            step.text.size() + (step.argument < 0 ? 0 : step.field.width + format::kLongestDecimal);
    return size;
}

char* IntPlan::Run(const int* arguments, char* at) const {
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
            std::memcpy(at, format::detail::kDigitPairs + 2 * v, 2);
            at += 2;
            continue;
        }
        at = WriteWideField(at, step.field, v);
    }
    return at;
}

StampPlan::StampPlan(const StampLayout& layout, LanguageCode language) : language_(language) {
    for (const StampPart& part : layout) {
        Part p{&part, std::nullopt, false, {}, {}, 0, false};
        if (part.piece && part.piece->ints)
            p.plan = IntPlan::Compile(part.text.data(), part.piece->intArgumentCount);
        if (p.plan) p.bytes.resize(p.plan->LongestText());
        if (!part.piece) {
            p.bytes = part.text;
            p.length = p.bytes.size();
            p.printable = IsPrintableAscii(p.bytes);
        }
        parts_.push_back(std::move(p));
    }
}

std::string_view StampPlan::Build(const moment::ZonedMoment& moment,
                                  const StampDurations& durations, bool& printable) {
    printable = true;
    bool moved = !assembled_;
    for (Part& p : parts_) {
        if (p.part->piece) {
            const Piece& piece = *p.part->piece;
            // (The key is taken from the moment either way.)
            const bool kept = piece.keep && piece.keep(moment, durations, p.key) && p.built;
            if (!kept) {
                const std::size_t length = p.length;
                Rebuild(p, piece, moment, durations);
                p.built = piece.keep != nullptr;
                // A text as long as the last one takes its place; any other
                // moves the parts after it.
                if (!moved && p.length == length)
                    std::memcpy(stamp_.data() + p.offset, p.bytes.data(), length);
                else
                    moved = true;
            }
        }
        printable = printable && p.printable;
    }
    if (moved) Assemble();
    return std::string_view(stamp_.data(), size_);
}

void StampPlan::Assemble() {
    size_ = 0;
    for (Part& p : parts_) {
        p.offset = size_;
        size_ += p.length;
    }
    if (stamp_.size() < size_) stamp_.resize(size_);
    for (const Part& p : parts_)
        std::memcpy(stamp_.data() + p.offset, p.bytes.data(), p.length);
    assembled_ = true;
}

void StampPlan::Rebuild(Part& p, const Piece& piece, const moment::ZonedMoment& moment,
                        const StampDurations& durations) {
    if (p.plan) {
        int arguments[kMaxIntArguments];
        piece.ints(moment, arguments);
        p.length = std::size_t(p.plan->Run(arguments, p.bytes.data()) - p.bytes.data());
        // Digits, signs, blanks and the plan's texts.
        p.printable = p.plan->Printable();
    } else {
        p.bytes = FormatPiece(piece, p.part->text.data(), moment, language_, durations);
        p.length = p.bytes.size();
        p.printable = IsPrintableAscii(p.bytes);
    }
}

} // namespace brezzet::pieces
