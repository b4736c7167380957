#include "stamp/line_loop.h"

#include <memory>

#include "frame/console.h"
#include "platform/platform.h"

namespace brezzet::stamp {

namespace {

// One read takes at most this many bytes: large enough that a fast producer's
// lines go out in full blocks, small enough to stay out of the way.
constexpr std::size_t kReadSize = 128 * 1024;

} // namespace

void RunLineLoop(LineMode& mode) {
    frame::CoutStream& out = frame::ConsoleOutput();
    const std::unique_ptr<char[]> buffer(new char[kReadSize]);
    LineSplitter splitter;
    for (;;) {
        if (platform::StandardInputWouldWait()) out.Flush();
        if (out.ReaderGone()) return;
        const std::ptrdiff_t count = platform::ReadStandardInput(buffer.get(), kReadSize);
        if (count <= 0) break;
        mode.StartRead();
        splitter.Feed(std::string_view(buffer.get(), std::size_t(count)));
        for (LinePiece piece; splitter.Next(piece);)
            mode.Take(piece);
        mode.EndRead();
    }
    mode.Finish();
}

} // namespace brezzet::stamp
