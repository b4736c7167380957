#include "frame/console.h"

#include <vector>

#include "platform/platform.h"

namespace brezzet::frame {

bool IsCompleteUtf8(std::string_view bytes) {
    auto s = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    while (n) {
        int len = text::WellFormedSequenceLength(s, n);
        if (!len) return false;
        s += len;
        n -= std::size_t(len);
    }
    return true;
}

bool IsUtf8Prefix(std::string_view bytes) {
    if (bytes.empty()) return true;
    auto s = reinterpret_cast<const unsigned char*>(bytes.data());
    const text::Utf8Lead lead = text::Utf8LeadOf(s[0]);
    if (lead.length == 0 || bytes.size() > lead.length) return false;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        unsigned lo = i == 1 ? lead.secondMin : 0x80, hi = i == 1 ? lead.secondMax : 0xBF;
        if (s[i] < lo || s[i] > hi) return false;
    }
    return true;
}

String ToConsoleCodePage(std::string_view utf8, unsigned codePage) {
    // An ASCII character stays itself in UTF-8 and in every ANSI code page
    // (0 stands for the ANSI one): the usual stamp byte needs no conversion.
    constexpr unsigned kUtf8CodePage = 65001;
    if (utf8.size() == 1 && static_cast<unsigned char>(utf8[0]) < 0x80 &&
        (codePage == kUtf8CodePage || codePage == 0))
        return String(utf8);
    WString wide = text::Utf8ToWide(utf8);
    // Room for five bytes a unit; one character's worth fits on the stack.
    const std::size_t room = wide.size() * 5;
    char small[32];
    std::vector<char> large;
    char* out = small;
    if (room > sizeof small) {
        large.resize(room);
        out = large.data();
    }
    int n = platform::WideToCodePage(codePage, wide.data(), int(wide.size()), out, int(room));
    return n > 0 ? String(out, std::size_t(n)) : String(utf8);
}

void CoutStream::WriteByte(int byte) {
    if (byte == '\n') {
        EmitConsoleByte('\r');
        EmitConsoleByte('\n');
    } else if (byte != '\r') {
        EmitConsoleByte(static_cast<unsigned char>(byte));
    }
}

void CoutStream::EmitConsoleByte(unsigned char byte) {
    // Bytes that can no longer become one well-formed character go out
    // unconverted in one write, so a stray byte never holds back what follows.
    if (!pending_.empty()) {
        pending_ += char(byte);
        const bool prefix = IsUtf8Prefix(pending_);
        pending_.pop_back();
        if (!prefix) WritePending(false);
    }
    pending_ += char(byte);
    if (IsCompleteUtf8(pending_))
        WritePending(true);
    else if (!IsUtf8Prefix(pending_))
        WritePending(false);
}

void CoutStream::WritePending(bool convert) {
    String bytes = convert ? ToConsoleCodePage(pending_, sink_.codePage()) : pending_;
    sink_.write(bytes.data(), bytes.size());
    pending_.clear();
}

Stream& ConsoleOutput() {
    static CoutStream stream(
        ConsoleSink{platform::WriteStandardOutput, platform::ConsoleOutputCodePage});
    return stream;
}

} // namespace brezzet::frame
