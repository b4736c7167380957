/*
 * Carves zero-terminated copies one after another off shared blocks; a copy keeps its address
 * until FreeAll drops all allocations together.
 */
#include "text_pool.h"

#include <cstring>

namespace brezzet::lang {

char* TextPool::Take(std::size_t size) {
    // Leaves next_ and rest_ alone, so the current block goes on filling afterwards.
    if (size >= kLargeRequest) {
        return allocations_.emplace_back(std::make_unique_for_overwrite<char[]>(size)).get();
    }
    if (rest_ <= size) {
        next_ = allocations_.emplace_back(std::make_unique_for_overwrite<char[]>(kBlockSize)).get();
        rest_ = kBlockSize;
    }
    char* taken = next_;
    next_ += size;
    rest_ -= size;
    return taken;
}

const char* TextPool::Copy(std::string_view text) {
    char* copy = Take(text.size() + 1);
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

void TextPool::FreeAll() {
    allocations_.clear();
    next_ = nullptr;
    rest_ = 0;
}

} // namespace brezzet::lang
