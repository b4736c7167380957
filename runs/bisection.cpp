#include "runs/bisection.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "runs/line_head.h"

namespace brezzet::runs {

namespace {

// A probe reads this many bytes at once: a line's head and its end, mostly.
constexpr std::size_t kBlock = 16 * 1024;

// The source's bytes through one block held at a time.
class Blocks {
  public:
    Blocks(Source& source, std::int64_t size)
        : source_(source), size_(size), bytes_(new char[kBlock]) {}

    // Whether the bytes from the offset are held, up to count of them or the
    // end; false when a read fails.
    bool Hold(std::int64_t offset, std::size_t count) {
        const std::int64_t end = std::min(size_, offset + std::int64_t(count));
        if (offset >= start_ && end <= start_ + held_) return true;
        const std::ptrdiff_t n = source_.ReadAt(offset, bytes_.get(), kBlock);
        if (n < 0) return false;
        start_ = offset;
        held_ = n;
        if (start_ + held_ < size_ && held_ < std::int64_t(kBlock)) size_ = start_ + held_;
        return true;
    }

    // The held bytes from the offset, which Hold holds.
    std::string_view From(std::int64_t offset) const {
        return {bytes_.get() + (offset - start_), std::size_t(start_ + held_ - offset)};
    }

    std::int64_t Size() const { return size_; }

    // The offset of the first "\n" at or after the offset; none before the end.
    std::optional<std::int64_t> NextLineEnd(std::int64_t offset) {
        while (offset < size_) {
            if (!Hold(offset, kBlock)) return std::nullopt;
            const std::string_view rest = From(offset);
            if (rest.empty()) return std::nullopt;
            if (const void* end = std::memchr(rest.data(), '\n', rest.size()))
                return offset + (static_cast<const char*>(end) - rest.data());
            offset += std::int64_t(rest.size());
        }
        return std::nullopt;
    }

  private:
    Source& source_;
    std::int64_t size_;
    std::unique_ptr<char[]> bytes_;
    std::int64_t start_ = 0;
    std::int64_t held_ = 0;
};

// The first line's start at or after the offset; the end when none.
std::int64_t LineStartFrom(Blocks& blocks, std::int64_t offset) {
    if (offset <= 0) return 0;
    const std::optional<std::int64_t> end = blocks.NextLineEnd(offset - 1);
    return end ? *end + 1 : blocks.Size();
}

struct Probe {
    std::int64_t start = 0;                // of the first dated line from the offset
    std::optional<moment::Instant> moment; // none: no dated line before the end
};

// The first dated line that starts at or after the offset.
Probe FirstDatedFrom(Blocks& blocks, std::int64_t offset, const HeadMoment& momentOf) {
    for (std::int64_t line = LineStartFrom(blocks, offset); line < blocks.Size();) {
        if (!blocks.Hold(line, LineHead::kSize)) break;
        const std::string_view held = blocks.From(line);
        std::string_view head = held.substr(0, LineHead::kSize);
        const std::size_t end = head.find('\n');
        if (end != std::string_view::npos) head = head.substr(0, end + 1);
        if (std::optional<moment::Instant> moment = momentOf(head)) return {line, moment};
        if (end != std::string_view::npos) {
            line += std::int64_t(end) + 1;
            continue;
        }
        const std::optional<std::int64_t> next =
            blocks.NextLineEnd(line + std::int64_t(head.size()));
        if (!next) break;
        line = *next + 1;
    }
    return {blocks.Size(), std::nullopt};
}

bool Earlier(moment::Instant a, moment::Instant b) {
    return a.seconds < b.seconds || (a.seconds == b.seconds && a.nanosecond < b.nanosecond);
}

} // namespace

std::int64_t FindWindowStart(Source& source, std::int64_t size, moment::Instant after,
                             const HeadMoment& momentOf) {
    Blocks blocks(source, size);
    // From low on, a dated line comes before the start (or low is 0); from
    // high on, none does.
    std::int64_t low = 0, high = size;
    while (high - low > std::int64_t(kBlock)) {
        const std::int64_t middle = low + (high - low) / 2;
        const Probe probe = FirstDatedFrom(blocks, middle, momentOf);
        if (!probe.moment || !Earlier(*probe.moment, after))
            high = middle;
        else
            low = std::min(probe.start, high);
    }
    return LineStartFrom(blocks, low);
}

} // namespace brezzet::runs
