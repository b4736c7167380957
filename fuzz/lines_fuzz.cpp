// Line splitter: an input cut into chunks of random sizes (empty ones
// included) and fed chunk by chunk. The pieces must lie inside their chunk,
// be non-empty, hold a "\n" only as their last byte, join up to the input, and
// start lines exactly where a plain byte-by-byte reading of the input starts
// them: at its first byte and after every "\n" that is not its last byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runs/line_splitter.h"

namespace {

// Where the lines of the input start, read one byte at a time.
std::vector<std::size_t> ReferenceLineStarts(const std::string& input) {
    std::vector<std::size_t> starts;
    bool atStart = true;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (atStart) starts.push_back(i);
        atStart = input[i] == '\n';
    }
    return starts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet::runs;
    FuzzedDataProvider in(data, size);
    const std::string input = in.ConsumeRandomLengthString(4096);
    std::vector<std::size_t> cuts;
    for (std::size_t at = 0; at < input.size();) {
        std::size_t n = in.remaining_bytes() ? in.ConsumeIntegralInRange<std::size_t>(0, 80)
                                             : input.size() - at;
        if (n > input.size() - at) n = input.size() - at;
        cuts.push_back(n);
        at += n;
    }

    LineSplitter splitter;
    std::string joined;
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    for (std::size_t n : cuts) {
        const std::string chunk = input.substr(at, n); // a copy of its own, as a read's buffer
        splitter.Feed(chunk);
        std::size_t used = 0;
        for (LinePiece piece; splitter.Next(piece);) {
            if (piece.bytes.empty() || piece.bytes.data() != chunk.data() + used) __builtin_trap();
            const std::size_t newline = piece.bytes.find('\n');
            if (newline != std::string_view::npos && newline + 1 != piece.bytes.size())
                __builtin_trap();
            if (piece.startsLine) starts.push_back(joined.size());
            joined += piece.bytes;
            used += piece.bytes.size();
        }
        if (used != chunk.size()) __builtin_trap();
        at += n;
    }
    if (joined != input || starts != ReferenceLineStarts(input)) __builtin_trap();
    return 0;
}
