#include "text_out.h"

#include "text/case.h"

namespace brezzet::foreign {

namespace {

// One character of a UTF-8 text: its code point and its length in bytes; a
// byte outside a well-formed sequence is a character of its own that case
// mapping leaves alone (code point -1).
struct Character {
    char32_t point;
    int length;
};

Character Decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return {char32_t(-1), 1};
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {char32_t(-1), 1};
        point = point << 6 | (byte(at + i) & 0x3F);
    }
    return {point, length};
}

// The UTF-8 bytes of a basic-plane code point; their count.
int EncodeTo(char* bytes, char32_t point) {
    if (point < 0x80) {
        bytes[0] = char(point);
        return 1;
    }
    if (point < 0x800) {
        bytes[0] = char(0xC0 | point >> 6);
        bytes[1] = char(0x80 | (point & 0x3F));
        return 2;
    }
    bytes[0] = char(0xE0 | point >> 12);
    bytes[1] = char(0x80 | (point >> 6 & 0x3F));
    bytes[2] = char(0x80 | (point & 0x3F));
    return 3;
}

// The mapped code point; only the basic plane has mappings.
char32_t Mapped(char32_t point, Case c) {
    if (point >= 0x10000) return point;
    if (point < 0x80) {
        if (c == Case::kUpper && point >= 'a' && point <= 'z') return point - 32;
        if (c == Case::kLower && point >= 'A' && point <= 'Z') return point + 32;
        return point;
    }
    const char16_t unit = static_cast<char16_t>(point);
    return c == Case::kUpper ? text::ToUpperUnit(unit) : text::ToLowerUnit(unit);
}

} // namespace

void AppendDigits(String& out, std::uint64_t value, int digits) {
    char buffer[24];
    int n = 0;
    do {
        buffer[n++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (; digits > n; --digits)
        out += '0';
    while (n > 0)
        out += buffer[--n];
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += Decode(text, i).length)
        ++count;
    return count;
}

void AppendCased(String& out, std::string_view text, Case c) {
    if (c == Case::kAsIs) {
        out += text;
        return;
    }
    for (std::size_t i = 0; i < text.size();) {
        const Character ch = Decode(text, i);
        if (ch.point == char32_t(-1) || ch.point >= 0x10000) {
            out.append(text.substr(i, ch.length));
        } else {
            char bytes[3];
            out.append(bytes, EncodeTo(bytes, Mapped(ch.point, c)));
        }
        i += ch.length;
    }
}

void CaseTail(String& out, std::size_t start, Case c) {
    if (c == Case::kAsIs) return;
    // In place while each character keeps its length (every ASCII text and
    // nearly every other); else the tail is written again.
    for (std::size_t i = start; i < out.size();) {
        const Character ch = Decode(out, i);
        if (ch.point != char32_t(-1) && ch.point < 0x10000) {
            char bytes[3];
            const int n = EncodeTo(bytes, Mapped(ch.point, c));
            if (n != ch.length) {
                const String tail = out.substr(i);
                out.resize(i);
                AppendCased(out, tail, c);
                return;
            }
            for (int k = 0; k < n; ++k)
                out[i + k] = bytes[k];
        }
        i += ch.length;
    }
}

} // namespace brezzet::foreign
