// The console stream: "\n" becomes CR LF, "\r" is dropped, and each complete
// UTF-8 character is converted to the console's output code page and written
// with one system write, so output is on the console at once and in order
// with any other writer of the same handle.
#pragma once

#include "frame/stream.h"

namespace brezzet::frame {

// Where the console stream sends its bytes; the process's one stream uses the
// platform's standard output and console code page, tests a fake.
struct ConsoleSink {
    void (*write)(const char* bytes, std::size_t count);
    unsigned (*codePage)();
};

class CoutStream : public Stream {
  public:
    explicit CoutStream(ConsoleSink sink) : sink_(sink) {}
    ~CoutStream() override = default; // pending bytes are dropped

    void WriteByte(int byte) override;
    bool IsOpen() const override { return true; }

  private:
    void EmitConsoleByte(unsigned char byte);
    void WritePending(bool convert);

    ConsoleSink sink_;
    String pending_; // an unfinished UTF-8 sequence
};

// The process's one console stream, created on the first call.
Stream& ConsoleOutput();

// True when the bytes split from their start into complete, well-formed
// UTF-8 sequences.
bool IsCompleteUtf8(std::string_view bytes);

// True while the bytes can still grow into one well-formed sequence.
bool IsUtf8Prefix(std::string_view bytes);

// UTF-8 bytes converted to the code page; the input unchanged when the
// conversion yields nothing.
String ToConsoleCodePage(std::string_view utf8, unsigned codePage);

} // namespace brezzet::frame
