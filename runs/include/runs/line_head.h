// The start of a line of -convert while its date may still be coming: the
// line's first 4 KiB, held back across reads until the line ends or they have
// all arrived. The rest of a longer line passes as it arrives.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "brezzet/string.h"
#include "runs/line_splitter.h"

namespace brezzet::runs {

class LineHead {
  public:
    // The bytes of a line's start in which its date is looked for.
    static constexpr std::size_t kSize = 4096;

    // What a piece of a line gives: the line's head once it is complete with
    // this piece, and the bytes after the head, which pass as they stand.
    struct Part {
        bool complete = false;
        std::string_view head; // when complete: valid until the next call
        std::string_view rest;
    };

    LineHead() { held_.reserve(kSize); }

    Part Take(const LinePiece& piece) {
        const std::string_view bytes = piece.bytes;
        if (piece.startsLine) {
            held_.clear();
            holding_ = true;
        }
        if (!holding_) return {false, {}, bytes};
        const bool ends = bytes.back() == '\n';
        // A whole short line in one piece is its own head, held nowhere.
        if (held_.empty() && ends && bytes.size() <= kSize) {
            holding_ = false;
            return {true, bytes, {}};
        }
        const std::size_t taken = std::min(bytes.size(), kSize - held_.size());
        held_.append(bytes.substr(0, taken));
        if (held_.size() < kSize && !(ends && taken == bytes.size())) return {};
        holding_ = false;
        return {true, held_, bytes.substr(taken)};
    }

    // The input has ended: the head of a last line that is still held, empty
    // when there is none.
    std::string_view Finish() {
        const bool held = holding_ && !held_.empty();
        holding_ = false;
        return held ? std::string_view(held_) : std::string_view();
    }

  private:
    String held_;
    bool holding_ = false;
};

} // namespace brezzet::runs
