/*
 * Grows the output's buffer, opens gaps inside its text and copies the text out as a String.
 */
#include "format/output.h"

#include <algorithm>

namespace brezzet::format {

void Output::MakeRoom(std::size_t n) {
    const std::size_t size = Size();
    // Doubling keeps a long run of small appends linear.
    const std::size_t room = std::max(size + n, 2 * std::size_t(limit_ - begin_));
    std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(room);
    std::memcpy(bytes.get(), begin_, size);
    // The old bytes may belong to heap_, so they are copied before this assignment frees them.
    heap_ = std::move(bytes);
    begin_ = heap_.get();
    end_ = begin_ + size;
    limit_ = begin_ + room;
}

void Output::Insert(std::size_t at, std::size_t count, char c) {
    // Measured before Extend changes the size; begin_ is read only afterwards, since growing moves
    // the bytes.
    const std::size_t tail = Size() - at;
    Extend(count);
    std::memmove(begin_ + at + count, begin_ + at, tail);
    std::memset(begin_ + at, c, count);
}

String Output::TakeLong() {
    return String(begin_, end_);
}

} // namespace brezzet::format
