// Where a run's lines come from: bytes read in turn to their end, and, from a
// file, read at any offset as well (which a search of a sorted file needs).
// Standard input is the program's source; bytes in memory stand in for it in
// tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brezzet::runs {

class Source {
  public:
    virtual ~Source() = default;

    // The next bytes in turn, up to room of them: the count (at least 1), 0
    // at the end, -1 when the read fails. Waits when nothing has arrived yet.
    virtual std::ptrdiff_t Read(char* buffer, std::size_t room) = 0;

    // True when the next Read may wait for its bytes to arrive.
    virtual bool WouldWait() = 0;

    // Whether the bytes can be read at an offset (a file), and their count
    // then; false for a stream such as a pipe or a console.
    virtual bool CanSeek(std::int64_t& size) = 0;

    // Up to room bytes from the offset of a source that can seek: the count,
    // less than room only where the bytes end, or -1 when the read fails.
    // Leaves the reads in turn alone only where the system does (a source
    // is read one way or the other). Each call counts as one block read.
    std::ptrdiff_t ReadAt(std::int64_t offset, char* buffer, std::size_t room) {
        ++blocksRead_;
        return ReadBlockAt(offset, buffer, room);
    }

    // The calls of ReadAt so far.
    std::int64_t BlocksRead() const { return blocksRead_; }

  protected:
    virtual std::ptrdiff_t ReadBlockAt(std::int64_t offset, char* buffer, std::size_t room) = 0;

  private:
    std::int64_t blocksRead_ = 0;
};

// Standard input, through the platform layer: read in turn, and at offsets
// when it is a regular file. The line modes read it in turn, from where its
// position stands, so a file that a shell has already read from goes on from
// there.
class StandardInput final : public Source {
  public:
    std::ptrdiff_t Read(char* buffer, std::size_t room) override;
    bool WouldWait() override;
    bool CanSeek(std::int64_t& size) override;

  protected:
    std::ptrdiff_t ReadBlockAt(std::int64_t offset, char* buffer, std::size_t room) override;
};

// Bytes in memory, arriving in the given chunks: a read in turn hands out
// the rest of the current chunk (up to the room; empty chunks are none), a
// read at an offset sees them all joined, as a file. When it is a pipe, a
// read waits before each chunk but the first, as a producer that writes
// them one by one; else no read ever waits.
class MemorySource final : public Source {
  public:
    explicit MemorySource(std::vector<std::string> chunks, bool pipe = false);

    std::ptrdiff_t Read(char* buffer, std::size_t room) override;
    bool WouldWait() override;
    bool CanSeek(std::int64_t& size) override;

  protected:
    std::ptrdiff_t ReadBlockAt(std::int64_t offset, char* buffer, std::size_t room) override;

  private:
    std::vector<std::string> chunks_;
    std::string joined_;
    bool pipe_;
    std::size_t chunk_ = 0; // the chunk that reads in turn take from
    std::size_t used_ = 0;  // of its bytes
};

} // namespace brezzet::runs
