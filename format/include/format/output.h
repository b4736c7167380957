// The text that one FormatValues call builds, and that its handlers append
// to. It is a String as far as appending goes; the difference is where the
// bytes live: a buffer inside the object until the text outgrows it (the
// usual stamp piece never does), so that an append is a bounds check and a
// copy, and the text becomes a String once, at the end.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>

#include <brezzet/string.h>

namespace brezzet::format {

class Output {
  public:
    // The bytes that Take copies as a block are defined from the start.
    Output() { std::memset(inline_, 0, kStringInlineSize); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::size_t Size() const { return std::size_t(end_ - begin_); }
    // The text from a byte offset on.
    std::string_view View(std::size_t from = 0) const {
        return std::string_view(begin_ + from, Size() - from);
    }

    // Writing in place: Reserve makes room for n more bytes and returns
    // where they go; the caller writes up to n bytes there and hands the end
    // of what it wrote to Commit, which appends them. Room and End do the
    // same for a caller that needs no more than the room there is.
    std::size_t Room() const { return std::size_t(limit_ - end_); }
    char* End() { return end_; }
    char* Reserve(std::size_t n) {
        if (n > Room()) MakeRoom(n);
        return end_;
    }
    void Commit(char* end) { end_ = end; }

    // Appends n bytes that the caller writes at the returned address before
    // the next change of the output.
    char* Extend(std::size_t n) {
        char* at = Reserve(n);
        end_ += n;
        return at;
    }

    Output& operator+=(std::string_view text) {
        if (!text.empty()) std::memcpy(Extend(text.size()), text.data(), text.size());
        return *this;
    }
    Output& operator+=(char c) {
        *Extend(1) = c;
        return *this;
    }
    // Appends count copies of c.
    void Append(std::size_t count, char c) {
        if (count != 0) std::memset(Extend(count), c, count);
    }
    // Puts count copies of c in front of the byte at offset at.
    void Insert(std::size_t at, std::size_t count, char c);
    // Drops the text from a byte offset on.
    void Truncate(std::size_t size) { end_ = begin_ + size; }

    // The text as a String; the output is left to be destroyed.
    String Take() {
        if (begin_ != inline_ || Size() > kStringInlineSize) return TakeLong();
        return TakeShort();
    }

  private:
    static constexpr std::size_t kInlineSize = 256;

    // What a String holds without a heap block (libstdc++ and the Microsoft
    // library: 15 bytes; libc++: 22). A longer block would still be right,
    // only slower.
    static constexpr std::size_t kStringInlineSize = 15;
    static_assert(kStringInlineSize <= kInlineSize);

    void MakeRoom(std::size_t n);
    String TakeLong();
    // A text that fits inside a String is copied as one fixed-size block (a
    // copy of a variable length is a call) and then cut to its size.
    String TakeShort() const {
        String text(begin_, kStringInlineSize);
        text.resize(Size());
        return text;
    }

    char inline_[kInlineSize];
    char* begin_ = inline_;
    char* end_ = inline_;
    char* limit_ = inline_ + kInlineSize;
    std::unique_ptr<char[]> heap_; // the bytes once they outgrow inline_
};

} // namespace brezzet::format
