// The tokenizer of format texts: it splits a format text into runs of plain
// text and directives, and reads each directive once into a Directive. It
// moves the current argument index as the markers say ("N$", "N:", "*") and
// reads the argument of a "*", but it writes no output, looks up no handler
// and pads nothing: that is the engine's part.
#pragma once

#include <cstdint>
#include <string_view>

#include "format/value.h"

namespace format {

enum class Padding : std::uint8_t { kNone, kLeft, kRight, kCentre };

// One directive, as read from "%" to the end of its id.
struct Directive {
    int argument = 0;            // index of the argument it formats; may be out of range
    std::string_view formatText; // what reaches the handler
    std::string_view id;         // the longest run of letters; the handler may take less
    std::string_view nullText;   // stands for a Null argument when hasNullText
    bool hasNullText = false;
    Padding padding = Padding::kNone;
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

    // Reads the next chunk: plain text (Text(); a "%%" gives one "%"), a
    // directive (Current()), or the end of the format text. A "*" whose
    // argument cannot be read as an int raises ValueTypeError.
    Chunk Next();

    std::string_view Text() const { return text_; }
    const Directive& Current() const { return directive_; }

    // Ends the current directive after the first `idLetters` letters of its
    // id: the letters after them are read again as plain text, and a
    // backquote right after the directive is stepped over.
    void EndDirective(std::size_t idLetters);

  private:
    void ReadDirective();
    int StarArgument();
    bool HasArgument(int index) const { return index >= 0 && index < count_; }

    const char* s_;
    const Value* const* args_;
    int count_;
    int index_ = 0; // the current argument index; wraps in 32 bits
    std::string_view text_;
    Directive directive_;
    PieceText formatText_, nullText_;
};

} // namespace format
