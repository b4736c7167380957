// The read loop over sources in memory: what a mode is handed and when, the
// block written before a read that would wait, and the end when the reader
// of the output has gone.
#include <gtest/gtest.h>

#include "recording_sink.h"
#include "runs/line_loop.h"

namespace brezzet::runs {
namespace {

using recording::Record;
using recording::RecordingStream;

// Writes down every call as a word, and passes the pieces to the stream.
class RecordingMode final : public LineMode {
  public:
    explicit RecordingMode(frame::CoutStream& out) : out_(out) {}
    void StartRead() override { calls += "start "; }
    void Take(const LinePiece& piece) override {
        calls += piece.startsLine ? "line:" : "more:";
        calls += std::to_string(piece.bytes.size()) + " ";
        out_.PutRaw(piece.bytes.data(), piece.bytes.size());
    }
    void EndRead() override { calls += "end "; }
    void Finish() override { calls += "finish"; }
    String calls;

  private:
    frame::CoutStream& out_;
};

TEST(LineLoop, HandsEveryReadsPiecesToTheModeBetweenStartAndEnd) {
    const struct Row {
        const char* label;
        std::vector<String> chunks;
        const char* calls;
    } rows[] = {
        {"lines in one read", {"ab\ncd\n"}, "start line:3 line:3 end finish"},
        {"a line across reads", {"ab", "c\nd"}, "start line:2 end start more:2 line:1 end finish"},
        {"no input", {}, "finish"},
        // 300 KiB in one chunk: reads of at most 128 KiB
        {"a read's room",
         {String(300 * 1024, 'x')},
         "start line:131072 end start more:131072 end start more:45056 end finish"},
    };
    for (const Row& r : rows) {
        frame::CoutStream out = RecordingStream();
        MemorySource source(r.chunks);
        RecordingMode mode(out);
        RunLineLoop(source, mode, out);
        EXPECT_EQ(mode.calls, r.calls) << r.label;
        out.Flush();
        String input;
        for (const String& chunk : r.chunks)
            input += chunk;
        EXPECT_EQ(recording::Written(), input) << r.label;
    }
}

TEST(LineLoop, WritesItsBlockBeforeAReadThatWouldWait) {
    const std::vector<String> chunks = {"a\n", "b\nc", "\n"};
    {
        // From a pipe, each chunk goes out before the next is waited for.
        frame::CoutStream out = RecordingStream();
        MemorySource pipe(chunks, true);
        RecordingMode mode(out);
        RunLineLoop(pipe, mode, out);
        EXPECT_EQ(Record().writes, chunks);
    }
    {
        // A file never waits: the block goes out when the stream ends.
        frame::CoutStream out = RecordingStream();
        MemorySource file(chunks);
        RecordingMode mode(out);
        RunLineLoop(file, mode, out);
        EXPECT_TRUE(Record().writes.empty());
        out.Flush();
        EXPECT_EQ(Record().writes, std::vector<String>{"a\nb\nc\n"});
    }
}

TEST(LineLoop, EndsAtOnceWhenTheReaderHasGone) {
    frame::CoutStream out = RecordingStream();
    Record().result = platform::OutputResult::kReaderGone;
    MemorySource pipe({"a\n", "b\n", "c\n"}, true);
    RecordingMode mode(out);
    RunLineLoop(pipe, mode, out);
    // The first write finds the reader gone: no more reads, nothing held
    // back is finished.
    EXPECT_EQ(mode.calls, "start line:2 end ");
    EXPECT_EQ(Record().writes, std::vector<String>{"a\n"});
}

} // namespace
} // namespace brezzet::runs
