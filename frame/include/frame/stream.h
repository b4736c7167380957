// Stream: the byte-stream base class. A stream with an in-memory window
// stores and fetches bytes there while the cursor stays inside it and calls
// its virtual operations only when the window is exhausted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/utf.h"

namespace brezzet::frame {

class Stream {
  public:
    Stream() { flags_ &= ~0x3Fu; }
    virtual ~Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void PutByte(int byte) {
        if (cursor_ < writeLimit_)
            *cursor_++ = static_cast<unsigned char>(byte);
        else
            WriteByte(byte);
    }
    void PutBlock(const void* bytes, std::size_t count);
    void PutText(const char* text) {
        for (; *text; ++text)
            PutByte(static_cast<unsigned char>(*text));
    }
    void PutString(const String& s) { PutBlock(s.data(), s.size()); }

    // Virtual operations, in slot order. The console stream has no window and
    // overrides WriteBlock and WriteByte (every byte goes there), Flush (its
    // block of converted bytes), IsOpen and the destructor; the read, seek,
    // size and close slots keep the base behaviour. They stay so that every
    // stream of the framework shares one slot layout.
    virtual void WriteBlock(const void* bytes, std::size_t count);
    virtual void WriteByte(int byte);
    virtual int PeekByte() { return -1; }
    virtual std::size_t ReadBlock(void* buffer, std::size_t count);
    virtual int ReadByte() { return -1; }
    virtual void Seek(std::int64_t) {}
    virtual std::int64_t GetSize() { return 0; }
    virtual void SetSize(std::int64_t) {}
    virtual void Flush() {}
    virtual void Close() {}
    virtual bool IsOpen() const = 0;

    bool HasWriteError() const { return flags_ & kWriteError; }

  protected:
    static constexpr std::uint32_t kWriteError = 0x8;

    std::int64_t windowPosition_ = 0;
    unsigned char* windowStart_ = nullptr;
    unsigned char* cursor_ = nullptr;
    unsigned char* readLimit_ = nullptr;
    unsigned char* writeLimit_ = nullptr;
    std::uint32_t flags_ = 0;
};

} // namespace brezzet::frame
