// The search of a sorted file for a window's start: a bisection over the
// source's reads at an offset, each probe reading a block or a few from a
// line's start until it finds a dated line, with the line modes' own finder
// of a line's moment. What a full scan from the offset found keeps is what a
// scan of the whole file keeps, when the records are in time order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "moment/moment.h"
#include "runs/source.h"

namespace brezzet::runs {

// A line's moment from its head: the line's first 4 KiB, with its line end
// when that falls inside them.
using HeadMoment = std::function<std::optional<moment::Instant>(std::string_view head)>;

// The offset of a line's start from which a scan of the rest keeps what a
// scan of the whole keeps, for records sorted by time: at or before the
// first record whose moment is at or after the start, past every record
// whose moment is earlier but the last few blocks' worth. 0 when the source
// cannot be read so.
std::int64_t FindWindowStart(Source& source, std::int64_t size, moment::Instant after,
                             const HeadMoment& momentOf);

// A source read in turn from an offset through another's reads at an offset
// (each read one block of the other's count).
class OffsetSource final : public Source {
  public:
    OffsetSource(Source& inner, std::int64_t offset) : inner_(inner), offset_(offset) {}

    std::ptrdiff_t Read(char* buffer, std::size_t room) override {
        const std::ptrdiff_t n = inner_.ReadAt(offset_, buffer, room);
        if (n > 0) offset_ += n;
        return n;
    }
    bool WouldWait() override { return false; }
    bool CanSeek(std::int64_t& size) override { return inner_.CanSeek(size); }

  protected:
    std::ptrdiff_t ReadBlockAt(std::int64_t offset, char* buffer, std::size_t room) override {
        return inner_.ReadAt(offset, buffer, room);
    }

  private:
    Source& inner_;
    std::int64_t offset_;
};

} // namespace brezzet::runs
