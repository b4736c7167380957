// Storage for converted texts that the language caches point to: small texts
// share blocks, large ones get their own allocation, all are freed at once.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace brezzet::lang {

class TextPool {
  public:
    static constexpr std::size_t kBlockSize = 4096;
    static constexpr std::size_t kLargeRequest = 1024; // and above: own allocation

    // A zero-terminated copy of the text, valid until FreeAll.
    const char* Copy(std::string_view text);
    void FreeAll();

  private:
    char* Take(std::size_t size);

    std::vector<std::unique_ptr<char[]>> allocations_;
    char* next_ = nullptr;
    std::size_t rest_ = 0; // bytes left in the current block
};

} // namespace brezzet::lang
