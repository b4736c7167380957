// The console stream: "\n" becomes CR LF, "\r" is dropped, and each complete
// UTF-8 character is converted to the console's output code page. The
// converted bytes are collected in a block, which goes out with one system
// write when it is full, when the program is about to wait (Flush) and when
// the stream ends. Raw bytes (the lines that -lines passes through) join the
// same block unconverted, in order with the converted ones.
#pragma once

#include <string_view>

#include "frame/stream.h"
#include "platform/platform.h"

namespace brezzet::frame {

// Where the console stream sends its bytes; the process's one stream uses the
// platform's standard output and console code page, tests a fake.
struct ConsoleSink {
    platform::OutputResult (*write)(const char* bytes, std::size_t count);
    unsigned (*codePage)();
};

class CoutStream : public Stream {
  public:
    // The bytes collected before a write.
    static constexpr std::size_t kBlockSize = 64 * 1024;

    explicit CoutStream(ConsoleSink sink) : sink_(sink) {}
    // The block goes out; an unfinished character is dropped.
    ~CoutStream() override { Flush(); }

    void WriteBlock(const void* bytes, std::size_t count) override;
    void WriteByte(int byte) override;
    void Flush() override;
    bool IsOpen() const override { return true; }

    // Puts the bytes as they stand, in order with what was put before: no
    // line-end rule and no conversion. An unfinished character put before
    // them can no longer be finished: its bytes go first, unconverted.
    void PutRaw(const void* bytes, std::size_t count);

    // The bytes that putting the text would give, from a character's start:
    // the line-end rule and the conversion of each character to the current
    // code page, and an unfinished character at the end as it stands (as
    // PutRaw would write it).
    String ConsoleBytes(std::string_view text) const;

    // True once a write has failed because the reader has gone away. After
    // any failed write nothing more is written.
    bool ReaderGone() const { return readerGone_; }

  private:
    void FlushWhenFull();
    void Write(const char* bytes, std::size_t count);

    ConsoleSink sink_;
    String pending_; // an unfinished UTF-8 sequence
    // Converted and raw bytes not yet written. It grows as it fills (a
    // single stamp stays in the String's own room) and keeps its room after
    // a write.
    String block_;
    bool readerGone_ = false;
};

// The process's one console stream, created on the first call.
CoutStream& ConsoleOutput();

// The same for standard error, in the same code page: the messages that go
// there (-strict's) read as standard output's would.
CoutStream& ConsoleErrors();

// True when the bytes split from their start into complete, well-formed
// UTF-8 sequences.
bool IsCompleteUtf8(std::string_view bytes);

// True while the bytes can still grow into one well-formed sequence.
bool IsUtf8Prefix(std::string_view bytes);

// UTF-8 bytes converted to the code page; the input unchanged when the
// conversion yields nothing.
String ToConsoleCodePage(std::string_view utf8, unsigned codePage);

} // namespace brezzet::frame
