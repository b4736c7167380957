/*
 * Feeds the line loop from standard input, by plain calls to the platform layer, or from chunks in
 * memory. The memory source holds its bytes twice: as chunks, through which reads in turn move a
 * position, and joined, for reads at offsets, which leave that position alone.
 */
#include "runs/source.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace brezzet::runs {

std::ptrdiff_t StandardInput::Read(char* buffer, std::size_t room) {
    return platform::ReadStandardInput(buffer, room);
}

bool StandardInput::WouldWait() {
    return platform::StandardInputWouldWait();
}

bool StandardInput::CanSeek(std::int64_t& size) {
    return platform::StandardInputFileSize(size);
}

std::ptrdiff_t StandardInput::ReadBlockAt(std::int64_t offset, char* buffer, std::size_t room) {
    return platform::ReadStandardInputAt(offset, buffer, room);
}

MemorySource::MemorySource(std::vector<std::string> chunks, bool pipe)
    : chunks_(std::move(chunks)), pipe_(pipe) {
    for (const std::string& chunk : chunks_)
        joined_ += chunk;
}

std::ptrdiff_t MemorySource::Read(char* buffer, std::size_t room) {
    // Used-up and empty chunks are passed first, so with room to fill, 0 means only the end.
    while (chunk_ < chunks_.size() && used_ == chunks_[chunk_].size()) {
        ++chunk_;
        used_ = 0;
    }
    if (chunk_ == chunks_.size()) return 0;
    const std::string& chunk = chunks_[chunk_];
    const std::size_t n = std::min(room, chunk.size() - used_);
    std::memcpy(buffer, chunk.data() + used_, n);
    used_ += n;
    return std::ptrdiff_t(n);
}

bool MemorySource::WouldWait() {
    if (!pipe_) return false;
    // Copies, since asking must not move Read's position. For a pipe of "ab" and "c", one byte
    // read leaves "b" ready; after two, the next read waits.
    std::size_t next = chunk_;
    std::size_t used = used_;
    while (next < chunks_.size() && used == chunks_[next].size()) {
        ++next;
        used = 0;
    }
    // The rest of a chunk is there; the next chunk, and the end, come later.
    return next > 0 && used == 0;
}

bool MemorySource::CanSeek(std::int64_t& size) {
    if (pipe_) return false;
    size = std::int64_t(joined_.size());
    return true;
}

std::ptrdiff_t MemorySource::ReadBlockAt(std::int64_t offset, char* buffer, std::size_t room) {
    // A negative offset is refused before the cast below, which would make it huge and report the
    // end instead of a failure.
    if (pipe_ || offset < 0) return -1;
    if (std::uint64_t(offset) >= joined_.size()) return 0;
    const std::size_t n = std::min(room, joined_.size() - std::size_t(offset));
    std::memcpy(buffer, joined_.data() + offset, n);
    return std::ptrdiff_t(n);
}

} // namespace brezzet::runs
