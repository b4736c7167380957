#include "format/output.h"

#include <algorithm>

namespace brezzet::format {

void Output::MakeRoom(std::size_t n) {
    const std::size_t size = Size();
    // Doubling keeps a long run of small appends linear.
    const std::size_t room = std::max(size + n, 2 * std::size_t(limit_ - begin_));
    if (begin_ == inline_) heap_.assign(begin_, size);
    heap_.resize(room);
    begin_ = heap_.data();
    end_ = begin_ + size;
    limit_ = begin_ + room;
}

void Output::Insert(std::size_t at, std::size_t count, char c) {
    const std::size_t tail = Size() - at;
    Extend(count);
    std::memmove(begin_ + at + count, begin_ + at, tail);
    std::memset(begin_ + at, c, count);
}

String Output::TakeLong() {
    if (begin_ == inline_) return String(begin_, end_);
    heap_.resize(Size());
    return std::move(heap_);
}

} // namespace brezzet::format
