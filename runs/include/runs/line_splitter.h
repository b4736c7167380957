// Splits input that arrives in chunks of any size into lines. A line is the
// bytes up to and including a "\n" (so a CR LF line end stays whole, and a CR
// alone is an ordinary byte), or the bytes after the last "\n" when the input
// ends without one. The splitter keeps no bytes: it hands out views into the
// chunk it was fed, and remembers across chunks only whether the next byte
// starts a line.
#pragma once

#include <string_view>

namespace brezzet::runs {

// A run of one line's bytes inside one chunk: the whole line, or the part of
// it that this chunk holds.
struct LinePiece {
    std::string_view bytes;  // never empty; ends with "\n" when the line ends here
    bool startsLine = false; // the run holds the line's first byte
};

class LineSplitter {
  public:
    // Starts on the next chunk of the input; the bytes must stay in place
    // until Next has returned false.
    void Feed(std::string_view chunk) { rest_ = chunk; }

    // The next piece of the chunk, in order; false when the chunk is used up.
    bool Next(LinePiece& piece);

  private:
    std::string_view rest_;
    bool atLineStart_ = true;
};

} // namespace brezzet::runs
