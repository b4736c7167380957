// The flags part of a directive is read one character at a time. Markers act
// on the pending number (the digits read since the last marker) and on the
// pending stretch (the plain characters read since the last marker), which
// joins the format text when flushed and is discarded when dropped.
#include "format/directive.h"

#include <utility>

#include "format/plain_decimal.h"
#include "text/ascii.h"

namespace format {

using text::IsAsciiLetter;
using text::IsDigit;

void PieceText::Append(std::string_view piece) {
    if (piece.empty()) return;
    if (!owned_ && view_.empty()) {
        view_ = piece;
        return;
    }
    AppendCopy(piece);
}

void PieceText::AppendCopy(std::string_view piece) {
    if (!owned_) {
        buffer_.assign(view_);
        owned_ = true;
    }
    buffer_.append(piece);
}

void PieceText::Clear() {
    view_ = {};
    buffer_.clear();
    owned_ = false;
}

FormatTokenizer::Chunk FormatTokenizer::Next() {
    const char* p = s_;
    while (*p && *p != '%')
        ++p;
    if (*p == '%' && p[1] == '%') { // the text up to and with one "%"
        text_ = std::string_view(s_, std::size_t(p + 1 - s_));
        s_ = p + 2;
        return Chunk::kText;
    }
    if (p != s_) {
        text_ = std::string_view(s_, std::size_t(p - s_));
        s_ = p;
        return Chunk::kText;
    }
    if (!*p) return Chunk::kEnd;
    s_ = p + 1;
    ReadDirective();
    return Chunk::kDirective;
}

void FormatTokenizer::EndDirective(std::size_t idLetters) {
    s_ = directive_.id.data() + idLetters;
    if (*s_ == '`') ++s_;
}

// The int of a "*": the argument at the current index, which then moves on.
// With no argument there it reads nothing and counts as the int Null.
int FormatTokenizer::StarArgument() {
    const int v = HasArgument(index_) ? args_[index_]->ReadInt() : kIntNull;
    // 32-bit like the pending number it may come from: "%2147483648:*" puts
    // the index at 2147483647, and one more must wrap, not overflow.
    index_ = int(std::uint32_t(index_) + 1u);
    return v;
}

void FormatTokenizer::ReadDirective() {
    Directive& d = directive_;
    d.hasNullText = false;
    d.padding = Padding::kNone;
    d.width = 0;
    formatText_.Clear();
    nullText_.Clear();
    std::uint32_t pending = 0; // wraps like a 32-bit int
    const char* s = s_;
    const char* stretch = s;
    auto flush = [&] { formatText_.Append(std::string_view(stretch, std::size_t(s - stretch))); };
    for (;;) {
        const char c = *s;
        // Digits and the id's first letter are by far the most common, so
        // they are tested first; the cases below are disjoint.
        if (IsDigit(c)) {
            pending = pending * 10u + std::uint32_t(c - '0');
            ++s;
        } else if (IsAsciiLetter(c)) {
            break;
        } else if (c == '$' || c == ':') {
            index_ = int(pending - 1u);
            pending = 0;
            stretch = ++s;
        } else if (c == '*') {
            flush();
            const int v = StarArgument();
            stretch = ++s;
            const char next = *s;
            if (next == '$' || next == ':' || next == '<' || next == '>' || next == '=') {
                pending = std::uint32_t(v);
            } else if (v != kIntNull) {
                String digits;
                AppendDecimal(digits, v);
                formatText_.AppendCopy(digits);
            }
        } else if (c == '<' || c == '>' || c == '=') {
            d.width = int(pending);
            d.padding = c == '<' ? Padding::kLeft : c == '>' ? Padding::kRight : Padding::kCentre;
            pending = 0;
            stretch = ++s;
        } else if (c == '[') {
            flush();
            const char* end = ++s;
            while (*end && *end != ']')
                ++end;
            formatText_.Append(std::string_view(s, std::size_t(end - s)));
            s = stretch = *end ? end + 1 : end;
            if (!IsAsciiLetter(*s) && *s != '~') break; // no id follows
        } else if (c == '~') {
            std::swap(nullText_, formatText_);
            formatText_.Clear();
            d.hasNullText = true;
            stretch = ++s;
        } else if (c == '\0' || c == '`') {
            break;
        } else {
            pending = 0;
            ++s;
        }
    }
    flush();
    const char* id = s;
    while (IsAsciiLetter(*s))
        ++s;
    d.id = std::string_view(id, std::size_t(s - id));
    d.formatText = formatText_.View();
    d.nullText = nullText_.View();
    s_ = s;
    // The directive takes the argument at the current index, which moves on
    // when there is one.
    d.argument = index_;
    if (HasArgument(index_)) ++index_;
}

} // namespace format
