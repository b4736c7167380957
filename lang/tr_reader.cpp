// Reading language text files. One pass over the bytes; the first grammar
// error ends the file and keeps what was set before it.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lang/translation_files.h"
#include "platform/platform.h"
#include "text/ascii.h"

namespace brezzet::lang {

namespace {

bool IsWordByte(char c) {
    return text::IsAsciiLetter(c) || text::IsDigit(c) || c == '_';
}

// The bytes that stand for themselves inside a literal: all but the control
// bytes, the quote and the backslash. A table keeps the scan of long runs to
// a load and a test per byte.
constexpr auto kPlainLiteralBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 256; ++c)
        plain[std::size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

bool IsPlainLiteralByte(char c) {
    return kPlainLiteralBytes[static_cast<unsigned char>(c)];
}

// The bytes of the eight that end a plain run (below 0x20, a quote or a
// backslash), as their high bits: the usual "has a zero byte" / "has a byte
// below n" word tests. Each test flags its lowest hit exactly (a borrow can
// only flag bytes above a true hit), so the lowest flag is the first stop.
std::uint64_t LiteralStops(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    auto zeros = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    std::uint64_t below20 = (w - kOnes * 0x20) & ~w & kHighs;
    return below20 | zeros(w ^ (kOnes * '"')) | zeros(w ^ (kOnes * '\\'));
}

// The end of the run of plain literal bytes that starts at p: sixteen bytes
// at a time where the target has SSE2, then eight, then one by one.
const char* PlainRunEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    // Unsigned "below 0x20" as a signed comparison: both sides with the top
    // bit flipped.
    const __m128i flip = _mm_set1_epi8(char(0x80)), limit = _mm_set1_epi8(char(0x20 ^ 0x80));
    for (; end - p >= 16; p += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i stops =
            _mm_or_si128(_mm_cmplt_epi8(_mm_xor_si128(v, flip), limit),
                         _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)));
        if (int mask = _mm_movemask_epi8(stops)) return p + std::countr_zero(unsigned(mask));
    }
#endif
    for (std::uint64_t w; end - p >= 8; p += 8) {
        std::memcpy(&w, p, 8);
        if (std::uint64_t stops = LiteralStops(w)) {
            // Where memory order is bit order, the lowest flag is the first
            // stop; elsewhere the bytes below find it.
            if constexpr (std::endian::native == std::endian::little)
                return p + std::countr_zero(stops) / 8;
            break;
        }
    }
    while (p < end && IsPlainLiteralByte(*p))
        ++p;
    return p;
}

int DigitValue(char c, int base) {
    int v = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : 99;
    return v < base ? v : -1;
}

class TrReader {
  public:
    explicit TrReader(std::string_view text) : text_(text) {}

    bool AtEnd() {
        SkipBlanks();
        return pos_ >= text_.size();
    }

    bool Peek(char c) {
        SkipBlanks();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    bool Pass(char c) {
        if (!Peek(c)) return false;
        ++pos_;
        return true;
    }

    // The word, not followed by a letter, digit or '_'.
    bool PassWord(std::string_view word) {
        SkipBlanks();
        if (text_.substr(pos_, word.size()) != word) return false;
        std::size_t end = pos_ + word.size();
        if (end < text_.size() && IsWordByte(text_[end])) return false;
        pos_ = end;
        return true;
    }

    // One or more literals in a row, joined. A single literal without
    // escapes is a view into the text; anything else is built in the buffer.
    // The texts are zero-terminated: a "\0" escape ends one (raw control
    // bytes are errors, so only a built text can hold a NUL).
    bool ReadString(String& buffer, std::string_view& out) {
        if (!Peek('"')) return false;
        std::size_t start = ++pos_, run = RunEnd(start);
        bool closed = run < text_.size() && text_[run] == '"';
        pos_ = closed ? run + 1 : run;
        if (closed && !Peek('"')) {
            out = text_.substr(start, run - start);
            return true;
        }
        buffer.assign(text_, start, run - start);
        if (!closed && !ReadLiteralRest(buffer)) return false;
        while (Peek('"')) {
            ++pos_;
            if (!ReadLiteralRest(buffer)) return false;
        }
        out = std::string_view(buffer).substr(0, buffer.find('\0'));
        return true;
    }

  private:
    // White space (0x01 to 0x20) and comments.
    void SkipBlanks() {
        while (pos_ < text_.size()) {
            unsigned char c = text_[pos_];
            if (c >= 0x01 && c <= 0x20) {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                std::size_t end = text_.find('\n', pos_ + 2);
                pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
                std::size_t end = text_.find("*/", pos_ + 2);
                pos_ = end == std::string_view::npos ? text_.size() : end + 2;
            } else {
                return;
            }
        }
    }

    // The end of the plain bytes from the position on.
    std::size_t RunEnd(std::size_t from) const {
        const char* begin = text_.data();
        return std::size_t(PlainRunEnd(begin + from, begin + text_.size()) - begin);
    }

    // Up to `count` digits of the base at the reading position.
    int ReadDigits(int base, int count, int& value) {
        int read = 0;
        for (; read < count && pos_ < text_.size(); ++read) {
            int digit = DigitValue(text_[pos_], base);
            if (digit < 0) break;
            value = value * base + digit;
            ++pos_;
        }
        return read;
    }

    // After the opening quote: the literal's bytes up to and over the closing
    // quote. A byte below 0x20, or the end of the text, is an error.
    bool ReadLiteralRest(String& out) {
        while (pos_ < text_.size()) {
            // Plain bytes go over as one run.
            std::size_t run = RunEnd(pos_);
            if (run != pos_) {
                out.append(text_.data() + pos_, run - pos_);
                pos_ = run;
                if (pos_ >= text_.size()) break;
            }
            unsigned char c = text_[pos_++];
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (pos_ >= text_.size()) return false;
            c = text_[pos_++];
            int value = 0;
            switch (c) {
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'v': out += '\v'; break;
            case 'x':
                ReadDigits(16, 2, value);
                out += char(value);
                break;
            default:
                if (c < 0x20) return false;
                if (c >= '0' && c <= '7') {
                    value = c - '0';
                    ReadDigits(8, 2, value);
                    out += char(value);
                } else {
                    out += char(c);
                }
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

bool LoadLanguageText(std::string_view content) {
    TrReader reader(content);
    String languageBuffer, keyBuffer, translationBuffer; // for texts with escapes
    std::string_view languageText, key, translation;
    while (!reader.AtEnd()) {
        if (!reader.PassWord("LANGUAGE") || !reader.ReadString(languageBuffer, languageText))
            return false;
        LanguageCode language = ParseLanguageCode(languageText);
        if (!language || !reader.Pass(';')) return false;
        while (reader.Peek('"')) {
            if (!reader.ReadString(keyBuffer, key) || !reader.Pass(',') ||
                !reader.ReadString(translationBuffer, translation))
                return false;
            SetTranslation(key, language, translation);
            if (!reader.Pass(';')) return false;
        }
    }
    return true;
}

bool LoadLanguageFile(const String& path) {
    String content;
    if (!platform::ReadWholeFile(path, content)) return true; // unreadable: as if empty
    return LoadLanguageText(content);
}

namespace {

std::vector<String>& PendingFiles() {
    static std::vector<String> files;
    return files;
}

} // namespace

void LoadLanguageFiles(const String& folder) {
    std::vector<String> found = platform::FindFilesWithSuffix(folder, ".tr");
    std::vector<String>& pending = PendingFiles();
    pending.insert(pending.end(), found.begin(), found.end());
}

void LoadPendingLanguageFiles() {
    if (PendingFiles().empty()) return;
    // Taken out first: reading a file changes the tables, which asks for
    // the pending files again.
    std::vector<String> files = std::move(PendingFiles());
    PendingFiles().clear();
    for (const String& path : files)
        LoadLanguageFile(path);
}

} // namespace brezzet::lang
