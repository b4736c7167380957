#include "runs/line_loop.h"

#include <memory>

namespace brezzet::runs {

namespace {

// One read takes at most this many bytes: large enough that a fast producer's
// lines go out in full blocks, small enough to stay out of the way.
constexpr std::size_t kReadSize = 128 * 1024;

} // namespace

void RunLineLoop(Source& source, LineMode& mode, frame::CoutStream& out) {
    const std::unique_ptr<char[]> buffer(new char[kReadSize]);
    LineSplitter splitter;
    for (;;) {
        if (source.WouldWait()) out.Flush();
        if (out.ReaderGone()) return;
        const std::ptrdiff_t count = source.Read(buffer.get(), kReadSize);
        if (count <= 0) break;
        mode.StartRead();
        splitter.Feed(std::string_view(buffer.get(), std::size_t(count)));
        for (LinePiece piece; splitter.Next(piece);)
            mode.Take(piece);
        mode.EndRead();
        if (mode.Done()) break;
    }
    mode.Finish();
}

} // namespace brezzet::runs
