// The tokenizer of format texts: it splits a format text into runs of plain
// text and directives, and reads each directive once into a Directive. It
// moves the current argument index as the markers say ("N$", "N:", "*") and
// reads the argument of a "*", but it writes no output, looks up no handler
// and pads nothing: that is the engine's part.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <brezzet/value.h>

#include "text/ascii.h"

namespace brezzet::format {

enum class Padding : std::uint8_t { kNone, kLeft, kRight, kCentre };

// What stood between a directive's "%" and its id besides positions ("N$",
// "N:") and digits: a bit for each kind of character met, whether or not it
// reached the format text ("%-1$02d" has kOtherFlag, though its format text
// is "02").
enum DirectiveFlag : std::uint8_t {
    kOtherFlag = 1,     // a character that is no marker: "-", "+", " ", "#", "." and the rest
    kStarFlag = 2,      // "*"
    kPaddingFlag = 4,   // "<", ">" or "="
    kBracketFlag = 8,   // "[...]"
    kNullTextFlag = 16, // "~"
};

// One directive, as read from "%" to the end of its id.
struct Directive {
    int argument = 0;            // index of the argument it formats; may be out of range
    std::string_view formatText; // what reaches the handler
    std::string_view id;         // the longest run of letters; the handler may take less
    std::string_view nullText;   // stands for a Null argument when hasNullText
    bool hasNullText = false;
    Padding padding = Padding::kNone;
    // DirectiveFlag bits; none when only positions and digits stood before
    // the id, which are then the format text as written ("%3:02d": "02").
    std::uint8_t flags = 0;
    int width = 0;
};

// A text gathered from pieces: a view while it is one piece of the format
// text (the usual "02"), copied into its own buffer when a second piece
// joins or a piece is made up (the digits of a "*").
class PieceText {
  public:
    void Append(std::string_view piece);
    void AppendCopy(std::string_view piece);
    void Clear();
    std::string_view View() const { return owned_ ? std::string_view(buffer_) : view_; }

  private:
    std::string_view view_;
    String buffer_;
    bool owned_ = false;
};

class FormatTokenizer {
  public:
    enum class Chunk { kEnd, kText, kDirective };

    // The format text stays the caller's and must outlive the tokenizer.
    FormatTokenizer(const char* format, const Value* const* args, int count)
        : s_(format), args_(args), count_(count) {}

    // For the readers of a format text that have no values (-in:'s layouts,
    // a compiled format): directives take arguments as with `count` of them,
    // and a "*" reads the int Null, as it does where no argument stands.
    FormatTokenizer(const char* format, int count) : s_(format), args_(nullptr), count_(count) {}

    // Reads the next chunk: plain text (Text(); a "%%" gives one "%"), a
    // directive (Current()), or the end of the format text. A "*" whose
    // argument cannot be read as an int raises ValueTypeError.
    Chunk Next() {
        const char* p = s_;
        while (*p != '\0' && *p != '%')
            ++p;
        if (p[0] == '%' && p[1] == '%') return TextWithPercent(p);
        if (p != s_) {
            text_ = std::string_view(s_, std::size_t(p - s_));
            s_ = p;
            return Chunk::kText;
        }
        if (*p == '\0') return Chunk::kEnd;
        // The usual directive is digits and an id, after any positions
        // ("%02d", "%2:Mon"): no other marker acts, and the digits after the
        // last position are the whole format text.
        const char* q = ++p;
        for (;;) {
            const char* digits = q;
            while (text::IsDigit(*q))
                ++q;
            if (*q != '$' && *q != ':') break;
            index_ = int(WrappingNumber(digits, q) - 1u);
            p = ++q;
        }
        if (text::IsAsciiLetter(*q)) { // the id's first letter, read once
            SetPlainFlags(p, q);
            ReadIdAndArgument(q, q + 1);
        } else if (*q == '\0' || *q == '`') { // no id
            SetPlainFlags(p, q);
            ReadIdAndArgument(q, q);
        } else { // a marker: from the state right after a position
            q = ReadFlags(p);
            ReadIdAndArgument(q, q);
        }
        return Chunk::kDirective;
    }

    std::string_view Text() const { return text_; }
    const Directive& Current() const { return directive_; }

    // Ends the current directive after the first `idLetters` letters of its
    // id: the letters after them are read again as plain text, and a
    // backquote right after the directive is stepped over.
    void EndDirective(std::size_t idLetters) {
        const char* end = directive_.id.data() + idLetters;
        s_ = *end == '`' ? end + 1 : end;
    }

  private:
    // A flags part of digits alone, from begin to end: the format text.
    void SetPlainFlags(const char* begin, const char* end) {
        directive_.formatText = std::string_view(begin, std::size_t(end - begin));
        directive_.hasNullText = false;
        directive_.padding = Padding::kNone;
        directive_.flags = 0;
        directive_.width = 0;
    }

    // The digits as a 32-bit number that wraps, like the pending number.
    static std::uint32_t WrappingNumber(const char* begin, const char* end) {
        std::uint32_t n = 0;
        for (; begin != end; ++begin)
            n = n * 10u + std::uint32_t(*begin - '0');
        return n;
    }
    Chunk TextWithPercent(const char* percent);
    // Reads the flags part from s on; returns where the id begins.
    const char* ReadFlags(const char* s) {
        FlagTexts& texts = flagTexts_ ? *flagTexts_ : flagTexts_.emplace();
        return ReadFlags(s, texts.formatText, texts.nullText);
    }
    const char* ReadFlags(const char* s, PieceText& formatText, PieceText& nullText);
    // The id from `at` on, whose letters are known up to `from`; the
    // directive takes the argument at the current index, which moves on when
    // there is one.
    void ReadIdAndArgument(const char* at, const char* from) {
        const char* end = from;
        while (text::IsAsciiLetter(*end))
            ++end;
        directive_.id = std::string_view(at, std::size_t(end - at));
        s_ = end;
        directive_.argument = index_;
        if (HasArgument(index_)) ++index_;
    }
    int StarArgument();
    bool HasArgument(int index) const { return unsigned(index) < unsigned(count_); }

    const char* s_;
    const Value* const* args_;
    int count_;
    int index_ = 0; // the current argument index; wraps in 32 bits
    std::string_view text_;
    Directive directive_;
    // The texts of a flags part with markers, made by the first such
    // directive of the call (most calls have none).
    struct FlagTexts {
        PieceText formatText, nullText;
    };
    std::optional<FlagTexts> flagTexts_;
};

} // namespace brezzet::format
