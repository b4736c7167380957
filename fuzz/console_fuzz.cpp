// Console stream: arbitrary chunks through PutByte, PutBlock and PutText into
// a sink under code page 65001. What arrives must be the input with "\n" made
// CR LF and "\r" dropped, where every well-formed UTF-8 character comes out as
// it went in except a three-byte surrogate (ED A0..BF xx), which the trip
// through UTF-16 turns into U+FFFD (EF BF BD); a byte that cannot belong to a
// well-formed character passes unchanged; only an unfinished character at the
// very end is held back (and dropped with the stream, which writes the rest
// of its block as it ends). Raw bytes (PutRaw) pass as they are, in order
// with the rest; an unfinished character before them goes out as it stands.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

#include "frame/console.h"

namespace brezzet {
namespace {

String& Written() {
    static String bytes;
    return bytes;
}

platform::OutputResult SinkWrite(const char* bytes, std::size_t count) {
    Written().append(bytes, count);
    return platform::OutputResult::kWritten;
}
unsigned Utf8CodePage() {
    return 65001;
}

bool IsTail(unsigned char b) {
    return b >= 0x80 && b <= 0xBF;
}

// Length of the well-formed character at s[i..n), 0 if none; written out
// from the encoding's rules, independently of the stream's own checks.
std::size_t CharacterLength(const unsigned char* s, std::size_t i, std::size_t n) {
    unsigned b = s[i];
    std::size_t len = b < 0x80 ? 1 : b < 0xC2 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 0;
    if (len == 0 || i + len > n) return 0;
    for (std::size_t k = 1; k < len; ++k)
        if (!IsTail(s[i + k])) return 0;
    if (b == 0xE0 && s[i + 1] < 0xA0) return 0; // overlong
    if (b == 0xF0 && s[i + 1] < 0x90) return 0; // overlong
    if (b == 0xF4 && s[i + 1] > 0x8F) return 0; // beyond U+10FFFF
    return len;
}

// True when s[i..n) is the start of a character that more bytes would finish.
bool IsUnfinished(const unsigned char* s, std::size_t i, std::size_t n) {
    unsigned b = s[i];
    std::size_t len = b < 0xC2 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 0;
    if (len == 0 || n - i >= len) return false;
    for (std::size_t k = i + 1; k < n; ++k)
        if (!IsTail(s[k])) return false;
    if (n - i >= 2) {
        if (b == 0xE0 && s[i + 1] < 0xA0) return false;
        if (b == 0xF0 && s[i + 1] < 0x90) return false;
        if (b == 0xF4 && s[i + 1] > 0x8F) return false;
    }
    return true;
}

// The console form of text put in a row; an unfinished character at its end
// is dropped when the stream ends there, and goes out as it stands when raw
// bytes follow.
String Expected(const String& input, bool rawFollows) {
    String t;
    for (char c : input) {
        if (c == '\n')
            t += "\r\n";
        else if (c != '\r')
            t += c;
    }
    auto s = reinterpret_cast<const unsigned char*>(t.data());
    std::size_t n = t.size();
    String out;
    for (std::size_t i = 0; i < n;) {
        std::size_t len = CharacterLength(s, i, n);
        if (len == 3 && s[i] == 0xED && s[i + 1] >= 0xA0) {
            out += "\xEF\xBF\xBD";
        } else if (len) {
            out.append(t, i, len);
        } else if (IsUnfinished(s, i, n)) {
            if (rawFollows) out.append(t, i, n - i);
            break;
        } else {
            out += t[i];
            len = 1;
        }
        i += len;
    }
    return out;
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    FuzzedDataProvider in(data, size);
    Written().clear();
    // What was put, in runs: text for the console's conversion, and raw bytes.
    String expected, text;
    {
        frame::CoutStream stream(frame::ConsoleSink{SinkWrite, Utf8CodePage});
        frame::Stream& out = stream;
        while (in.remaining_bytes()) {
            int op = in.ConsumeIntegralInRange(0, 5);
            String chunk = in.ConsumeRandomLengthString(32);
            switch (op) {
            case 0:
                for (char c : chunk)
                    out.PutByte(static_cast<unsigned char>(c));
                text += chunk;
                break;
            case 1:
                out.PutBlock(chunk.data(), chunk.size());
                text += chunk;
                break;
            case 2:
                out.PutString(chunk);
                text += chunk;
                break;
            case 3:
                out.PutText(chunk.c_str()); // up to the first zero byte
                text += chunk.c_str();
                break;
            case 4:
                stream.PutRaw(chunk.data(), chunk.size());
                expected += Expected(text, true) + chunk;
                text.clear();
                break;
            default: stream.Flush(); // changes nothing in the bytes
            }
        }
    }
    expected += Expected(text, false);
    if (Written() != expected) __builtin_trap();
    return 0;
}
