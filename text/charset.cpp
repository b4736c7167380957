// Named character sets over the generated code-page tables: names, code
// pages, conversion between UTF-8 and the 8-bit sets, and the default set.
#include "text/charset.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "text/ascii.h"
#include "text/codepage_tables.h"

namespace brezzet::text {

namespace {

constexpr unsigned kUtf8CodePage = 65001;
constexpr char kMissing = 0x1F; // stands for a character the target set lacks

int& DefaultCharsetSlot() {
    static int charset = kUtf8;
    return charset;
}

// Bytes of the set for every 16-bit unit, in pages of 256 units; the units
// that no byte of the set has all share the empty page 0.
class ReverseTable {
  public:
    explicit ReverseTable(const char16_t* units) {
        pages_.emplace_back();
        pages_[0].fill(-1);
        for (int b = 0; b < 256; ++b) {
            char16_t u = units[b];
            if (u == 0 && b != 0) continue; // undefined byte
            std::uint8_t& page = pageOf_[u >> 8];
            if (page == 0) {
                page = std::uint8_t(pages_.size());
                pages_.emplace_back();
                pages_.back().fill(-1);
            }
            std::int16_t& slot = pages_[page][u & 0xFF];
            if (slot < 0) slot = std::int16_t(b);
        }
    }
    int ByteOf(char16_t u) const { return pages_[pageOf_[u >> 8]][u & 0xFF]; }

  private:
    std::array<std::uint8_t, 256> pageOf_{};
    std::vector<std::array<std::int16_t, 256>> pages_;
};

// The reverse table of an 8-bit set, built on the set's first use; null for
// UTF-8 and unknown identifiers. UTF-8 asks for nothing: every argument list
// goes through here on its way to the command.
const ReverseTable* ReverseTableOf(int charset) {
    if (charset <= 0 || charset >= 256 || charset == kUtf8) return nullptr;
    static std::array<std::unique_ptr<ReverseTable>, 256> tables;
    static std::array<bool, 256> looked{};
    if (!looked[charset]) {
        looked[charset] = true;
        if (const CodePageTable* t = FindCharsetTable(charset))
            tables[charset] = std::make_unique<ReverseTable>(t->units);
    }
    return tables[charset].get();
}

// Letters and digits of a name, lower-cased: "ISO_8859-2" -> "iso88592".
String NameKey(std::string_view name) {
    String key;
    for (char c : name) {
        if (IsAsciiUpper(c))
            key += char(c + ('a' - 'A'));
        else if (IsAsciiLower(c) || IsDigit(c))
            key += c;
    }
    return key;
}

// The number that follows the prefix, when the key is the prefix and one to
// five digits; -1 otherwise.
long NumberAfter(const String& key, std::string_view prefix) {
    if (key.size() <= prefix.size() || key.size() > prefix.size() + 5) return -1;
    if (key.compare(0, prefix.size(), prefix) != 0) return -1;
    long n = 0;
    for (std::size_t i = prefix.size(); i < key.size(); ++i) {
        if (!IsDigit(key[i])) return -1;
        n = n * 10 + (key[i] - '0');
    }
    return n;
}

bool IsByteUnit(char16_t u) {
    return u >= 0xEE00 && u <= 0xEEFF;
}
bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u < 0xDC00;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u < 0xE000;
}

} // namespace

int DefaultCharset() {
    return DefaultCharsetSlot();
}
void SetDefaultCharset(int charset) {
    DefaultCharsetSlot() = charset;
}

std::size_t CharacterCount(std::string_view s) {
    return DefaultCharset() == kUtf8 ? WideLength(s) : s.size();
}

std::size_t CharacterCountUpTo(std::string_view s, std::size_t limit) {
    return DefaultCharset() == kUtf8 ? WideLengthUpTo(s, limit) : std::min(s.size(), limit + 1);
}

String CutToCharacters(std::string_view s, std::size_t count) {
    if (DefaultCharset() == kUtf8) return CutToWideLength(s, count);
    return String(s.substr(0, count));
}

std::string_view CharsetName(int charset) {
    if (charset == kUtf8) return "UTF-8";
    const CodePageTable* t = FindCharsetTable(charset);
    return t ? t->name : "";
}

int CharsetByName(std::string_view name) {
    String key = NameKey(name);
    if (key.empty()) return 0;
    // Checked first: every language line of an exported file names UTF-8.
    if (key == "utf8") return kUtf8;
    for (int cs = 1; cs < 256; ++cs) {
        std::string_view own = CharsetName(cs);
        if (!own.empty() && NameKey(own) == key) return cs;
    }
    // Common aliases: "latin1".."latin6", "cp1252", "ibm850", "iso8859-2" with
    // any punctuation, and plain code-page numbers after "cp"/"windows"/"ibm".
    static constexpr int kLatin[] = {1, 2, 3, 4, 9, 10};
    long n = NumberAfter(key, "latin");
    if (n >= 1 && n <= 6) return kIso8859_1 + kLatin[n - 1] - 1;
    if ((n = NumberAfter(key, "iso8859")) >= 1) return CharsetOfCodePage(unsigned(28590 + n));
    for (std::string_view prefix : {"cp", "windows", "ibm"})
        if ((n = NumberAfter(key, prefix)) > 0) return CharsetOfCodePage(unsigned(n));
    return 0;
}

unsigned CodePageOfCharset(int charset) {
    if (charset == kUtf8) return kUtf8CodePage;
    const CodePageTable* t = FindCharsetTable(charset);
    return t ? t->codePage : 0;
}

int CharsetOfCodePage(unsigned codePage) {
    if (codePage == kUtf8CodePage) return kUtf8;
    const CodePageTable* t = FindCodePage(codePage);
    return t ? t->charset : 0;
}

String FromUtf8(std::string_view utf8, int charset) {
    const ReverseTable* reverse = ReverseTableOf(charset);
    if (!reverse) return String(utf8);
    WString wide = Utf8ToWide(utf8);
    String out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char16_t u = wide[i];
        if (IsByteUnit(u)) {
            out += char(u - 0xEE00); // a byte that was not UTF-8 stays that byte
            continue;
        }
        if (IsHighSurrogate(u) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
            out += kMissing; // one character beyond the 16-bit range, one 0x1F
            ++i;
            continue;
        }
        int b = reverse->ByteOf(u);
        out += b < 0 ? kMissing : char(b);
    }
    return out;
}

String ToUtf8(std::string_view bytes, int charset) {
    const CodePageTable* t = FindCharsetTable(charset);
    if (!t) return String(bytes);
    String out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        char16_t u = t->units[b];
        if (u == 0 && b != 0)
            out += kMissing;
        else
            AppendWideUnit(out, u);
    }
    return out;
}

int ByteOfUnit(int charset, char16_t unit) {
    const ReverseTable* reverse = ReverseTableOf(charset);
    return reverse ? reverse->ByteOf(unit) : -1;
}

char16_t UnitOfByte(int charset, unsigned char byte) {
    const CodePageTable* t = FindCharsetTable(charset);
    return t ? t->units[byte] : 0;
}

} // namespace brezzet::text
