#include "frame/console.h"

#include <vector>

#include "platform/platform.h"

namespace brezzet::frame {

namespace {

constexpr unsigned kUtf8CodePage = 65001;

} // namespace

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

namespace {

// Largest piece of a WriteBlock converted before the block is checked: a
// character's console form is a few bytes at most, so the block stays near
// its size.
constexpr std::size_t kSlice = 4096;

// Bytes that can no longer become one well-formed character go out
// unconverted, so a stray byte never holds back what follows; a complete
// character goes out converted.
void EmitConsoleByte(unsigned char byte, String& pending, unsigned (*codePage)(), String& out) {
    if (!pending.empty()) {
        pending += char(byte);
        const bool prefix = IsUtf8Prefix(pending);
        pending.pop_back();
        if (!prefix) {
            out += pending;
            pending.clear();
        }
    }
    pending += char(byte);
    if (IsCompleteUtf8(pending)) {
        out += ToConsoleCodePage(pending, codePage());
        pending.clear();
    } else if (!IsUtf8Prefix(pending)) {
        out += pending;
        pending.clear();
    }
}

bool IsPlainAscii(unsigned char byte) {
    return byte < 0x80 && byte != '\n' && byte != '\r';
}

// Appends the console form of the bytes to out: "\n" as CR LF, "\r"
// dropped, each character converted. An ASCII character is itself under
// UTF-8 and every ANSI code page (0 stands for the ANSI one), so a run of
// them is copied as it stands there.
void AppendConsoleForm(std::string_view bytes, String& pending, unsigned (*codePage)(),
                       String& out) {
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (pending.empty() && IsPlainAscii(*p)) {
            const unsigned page = codePage();
            if (page == kUtf8CodePage || page == 0) {
                const auto* run = p;
                while (run < end && IsPlainAscii(*run))
                    ++run;
                out.append(reinterpret_cast<const char*>(p), std::size_t(run - p));
                p = run;
                continue;
            }
        }
        const unsigned char byte = *p++;
        if (byte == '\n') {
            EmitConsoleByte('\r', pending, codePage, out);
            EmitConsoleByte('\n', pending, codePage, out);
        } else if (byte != '\r') {
            EmitConsoleByte(byte, pending, codePage, out);
        }
    }
}

} // namespace

void CoutStream::WriteBlock(const void* bytes, std::size_t count) {
    const char* p = static_cast<const char*>(bytes);
    while (count) {
        const std::size_t n = count < kSlice ? count : kSlice;
        AppendConsoleForm(std::string_view(p, n), pending_, sink_.codePage, block_);
        FlushWhenFull();
        p += n;
        count -= n;
    }
}

void CoutStream::WriteByte(int byte) {
    const char c = char(byte);
    AppendConsoleForm(std::string_view(&c, 1), pending_, sink_.codePage, block_);
    FlushWhenFull();
}

void CoutStream::PutRaw(const void* bytes, std::size_t count) {
    if (!pending_.empty()) {
        block_ += pending_;
        pending_.clear();
    }
    const char* p = static_cast<const char*>(bytes);
    // A run that fills the block goes out straight after what the block
    // holds, without being copied.
    if (block_.size() + count >= kBlockSize) {
        Flush();
        if (count >= kBlockSize) return Write(p, count);
    }
    block_.append(p, count);
}

String CoutStream::ConsoleBytes(std::string_view text) const {
    String pending, out;
    AppendConsoleForm(text, pending, sink_.codePage, out);
    return out + pending;
}

void CoutStream::Flush() {
    if (block_.empty()) return;
    Write(block_.data(), block_.size());
    block_.clear();
}

void CoutStream::FlushWhenFull() {
    if (block_.size() >= kBlockSize) Flush();
}

void CoutStream::Write(const char* bytes, std::size_t count) {
    if (HasWriteError()) return;
    const platform::OutputResult result = sink_.write(bytes, count);
    if (result == platform::OutputResult::kWritten) return;
    flags_ |= kWriteError;
    readerGone_ = result == platform::OutputResult::kReaderGone;
}

CoutStream& ConsoleOutput() {
    static CoutStream stream(
        ConsoleSink{platform::WriteStandardOutput, platform::ConsoleOutputCodePage});
    return stream;
}

CoutStream& ConsoleErrors() {
    static CoutStream stream(
        ConsoleSink{platform::WriteStandardError, platform::ConsoleOutputCodePage});
    return stream;
}

} // namespace brezzet::frame
