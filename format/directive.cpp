// The flags part of a directive is read one character at a time, each
// character's part looked up in a table. Markers act on the pending number
// (the digits read since the last marker or plain character) and on the
// pending stretch (the characters read since the last marker), which joins
// the format text when flushed and is discarded when dropped.
#include "format/directive.h"

#include <array>
#include <utility>

#include "format/plain_decimal.h"
#include "text/ascii.h"

namespace brezzet::format {

using text::IsAsciiLetter;
using text::IsDigit;

namespace {

// What a character of the flags part does: the grammar as a table.
enum class Mark : std::uint8_t {
    kPlain,    // joins the pending stretch; the pending number becomes 0
    kDigit,    // joins the pending stretch and the pending number
    kIdStart,  // an ASCII letter: the flags part ends, the id begins
    kEnd,      // the end of the format text or a backquote: no id follows
    kPosition, // "$" or ":": the argument index becomes the pending number - 1
    kStar,     // "*": reads an argument as an int
    kPadding,  // "<", ">" or "=": the padding mode, the width from the pending number
    kBracket,  // "[": the text up to "]" joins the format text unchanged
    kNullText, // "~": the format text so far becomes the null text
};

constexpr std::array<Mark, 256> kMarks = [] {
    std::array<Mark, 256> marks{};
    for (std::size_t c = 0; c < marks.size(); ++c) {
        if (IsDigit(char(c))) marks[c] = Mark::kDigit;
        if (IsAsciiLetter(char(c))) marks[c] = Mark::kIdStart;
    }
    marks['\0'] = marks['`'] = Mark::kEnd;
    marks['$'] = marks[':'] = Mark::kPosition;
    marks['*'] = Mark::kStar;
    marks['<'] = marks['>'] = marks['='] = Mark::kPadding;
    marks['['] = Mark::kBracket;
    marks['~'] = Mark::kNullText;
    return marks;
}();

} // namespace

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
    owned_ = false; // the buffer is overwritten when it is owned again
}

// The plain text up to and with the first "%" of a "%%", which is stepped
// over.
FormatTokenizer::Chunk FormatTokenizer::TextWithPercent(const char* percent) {
    text_ = std::string_view(s_, std::size_t(percent + 1 - s_));
    s_ = percent + 2;
    return Chunk::kText;
}

// The int of a "*": the argument at the current index, which then moves on.
// With no argument there (or no values at all) it reads nothing and counts
// as the int Null.
int FormatTokenizer::StarArgument() {
    const int v = args_ && HasArgument(index_) ? args_[index_]->ReadInt() : kIntNull;
    // 32-bit like the pending number it may come from: "%2147483648:*" puts
    // the index at 2147483647, and one more must wrap, not overflow.
    index_ = int(std::uint32_t(index_) + 1u);
    return v;
}

const char* FormatTokenizer::ReadFlags(const char* s, PieceText& formatText, PieceText& nullText) {
    Directive& d = directive_;
    d.hasNullText = false;
    d.padding = Padding::kNone;
    d.width = 0;
    unsigned flags = 0;
    // The null text is left as it is: a "~" sets it before it is read.
    formatText.Clear();
    std::uint32_t pending = 0; // wraps like a 32-bit int
    const char* stretch = s;
    auto flush = [&] { formatText.Append(std::string_view(stretch, std::size_t(s - stretch))); };
    for (;;) {
        const char c = *s;
        switch (kMarks[static_cast<unsigned char>(c)]) {
        case Mark::kDigit:
            pending = pending * 10u + std::uint32_t(c - '0');
            ++s;
            continue;
        case Mark::kPlain:
            flags |= kOtherFlag;
            pending = 0;
            ++s;
            continue;
        case Mark::kPosition:
            index_ = int(pending - 1u);
            pending = 0;
            stretch = ++s;
            continue;
        case Mark::kStar: {
            flags |= kStarFlag;
            flush();
            const int v = StarArgument();
            stretch = ++s;
            if (kMarks[static_cast<unsigned char>(*s)] == Mark::kPosition ||
                kMarks[static_cast<unsigned char>(*s)] == Mark::kPadding) {
                pending = std::uint32_t(v);
            } else if (v != kIntNull) {
                formatText.AppendCopy(DecimalText(v));
            }
            continue;
        }
        case Mark::kPadding:
            flags |= kPaddingFlag;
            d.width = int(pending);
            d.padding = c == '<' ? Padding::kLeft : c == '>' ? Padding::kRight : Padding::kCentre;
            pending = 0;
            stretch = ++s;
            continue;
        case Mark::kBracket: {
            flags |= kBracketFlag;
            flush();
            const char* end = ++s;
            while (*end != '\0' && *end != ']')
                ++end;
            formatText.Append(std::string_view(s, std::size_t(end - s)));
            s = stretch = *end != '\0' ? end + 1 : end;
            if (IsAsciiLetter(*s) || *s == '~') continue;
            break; // no id follows
        }
        case Mark::kNullText:
            flags |= kNullTextFlag;
            std::swap(nullText, formatText);
            formatText.Clear();
            d.hasNullText = true;
            stretch = ++s;
            continue;
        case Mark::kIdStart:
        case Mark::kEnd: break;
        }
        break;
    }
    flush();
    d.flags = std::uint8_t(flags);
    d.formatText = formatText.View();
    if (d.hasNullText) d.nullText = nullText.View();
    return s;
}

} // namespace brezzet::format
