/*
 * Cuts a chunk after each newline: "ab\ncd" gives "ab\n", then "cd".
 */
#include "runs/line_splitter.h"

#include <cstring>

namespace brezzet::runs {

bool LineSplitter::Next(LinePiece& piece) {
    if (rest_.empty()) return false;
    const void* end = std::memchr(rest_.data(), '\n', rest_.size());
    const std::size_t size =
        end ? std::size_t(static_cast<const char*>(end) - rest_.data()) + 1 : rest_.size();
    piece.bytes = rest_.substr(0, size);
    piece.startsLine = atLineStart_;
    // After "cd" this is false, so the next chunk's first piece continues that line.
    atLineStart_ = end != nullptr;
    rest_.remove_prefix(size);
    return true;
}

} // namespace brezzet::runs
