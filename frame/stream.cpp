/*
 * Block transfers fall back to single bytes; the base WriteByte stores nothing and sets the error
 * flag.
 */
#include "frame/stream.h"

#include <cstring>

namespace brezzet::frame {

void Stream::PutBlock(const void* bytes, std::size_t count) {
    if (cursor_ && count <= std::size_t(writeLimit_ - cursor_)) {
        std::memcpy(cursor_, bytes, count);
        cursor_ += count;
    } else {
        WriteBlock(bytes, count);
    }
}

void Stream::WriteBlock(const void* bytes, std::size_t count) {
    auto p = static_cast<const unsigned char*>(bytes);
    // With window room for 3 of 5 bytes, the fourth reaches WriteByte.
    for (std::size_t i = 0; i < count; ++i)
        PutByte(p[i]);
}

void Stream::WriteByte(int) {
    flags_ |= kWriteError;
}

std::size_t Stream::ReadBlock(void* buffer, std::size_t count) {
    auto p = static_cast<unsigned char*>(buffer);
    std::size_t n = 0;
    // The count is tested first, so a full buffer consumes no further byte.
    for (int c; n < count && (c = ReadByte()) >= 0; ++n)
        p[n] = static_cast<unsigned char>(c);
    return n;
}

} // namespace brezzet::frame
