#include "text/utf.h"

#include <algorithm>

namespace brezzet::text {

namespace {

// A high surrogate followed by a low one, both in three-byte form (as some
// encoders write a character beyond U+FFFF). Decoded as units, the pair would
// be encoded back as one four-byte character; so these six bytes are kept as
// bytes, and they come back as they were given.
bool IsThreeByteSurrogatePair(const unsigned char* s, std::size_t n) {
    return n >= 6 && s[0] == 0xED && s[1] >= 0xA0 && s[1] <= 0xAF && IsUtf8Continuation(s[2]) &&
           s[3] == 0xED && s[4] >= 0xB0 && s[4] <= 0xBF && IsUtf8Continuation(s[5]);
}

constexpr char16_t kByteUnitBase = 0xEE00;

// One step of the decoding: the bytes at the front of a non-empty run and the
// 16-bit units they become.
struct Sequence {
    std::uint8_t bytes; // 1 to 4, or 6 for a three-byte surrogate pair
    std::uint8_t units; // 1; 2 for a four-byte character; 6 for the pair (one per byte)
    char32_t code;      // the unit when there is one, the code point of a four-byte character
};

inline Sequence SequenceAt(const unsigned char* s, std::size_t n) {
    const unsigned char b = s[0];
    if (b < 0x80) return {1, 1, b};
    if (IsThreeByteSurrogatePair(s, n)) return {6, 6, 0};
    switch (WellFormedSequenceLength(s, n)) {
    case 2: return {2, 1, char32_t(((b & 0x1F) << 6) | (s[1] & 0x3F))};
    case 3: return {3, 1, char32_t(((b & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F))};
    case 4:
        return {4, 2,
                char32_t(((b & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6) |
                         (s[3] & 0x3F))};
    default: return {1, 1, char32_t(kByteUnitBase + b)}; // a byte that begins no character
    }
}

char16_t HighSurrogate(char32_t cp) {
    return char16_t(0xD800 + ((cp - 0x10000) >> 10));
}
char16_t LowSurrogate(char32_t cp) {
    return char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
}

// The longest front of the text made of whole sequences whose units stay
// within `limit`: how many bytes and units it has.
struct WidePrefix {
    std::size_t bytes;
    std::size_t units;
};

WidePrefix PrefixWithin(const unsigned char* s, std::size_t n, std::size_t limit) {
    std::size_t i = 0, units = 0;
    while (i < n && units < limit) {
        if (s[i] < 0x80) {
            ++i;
            ++units;
            continue;
        }
        const Sequence q = SequenceAt(s + i, n - i);
        if (q.units > limit - units) break;
        i += q.bytes;
        units += q.units;
    }
    return {i, units};
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

int WellFormedSequenceLength(const unsigned char* s, std::size_t n) {
    if (n == 0) return 0;
    const Utf8Lead lead = Utf8LeadOf(s[0]);
    if (lead.length == 0 || n < lead.length) return 0;
    if (lead.length == 1) return 1;
    if (s[1] < lead.secondMin || s[1] > lead.secondMax) return 0;
    for (int i = 2; i < lead.length; ++i)
        if (!IsUtf8Continuation(s[i])) return 0;
    return lead.length;
}

WString Utf8ToWide(std::string_view utf8) {
    WString out;
    out.reserve(utf8.size());
    const unsigned char* s = Bytes(utf8);
    std::size_t n = utf8.size(), i = 0;
    while (i < n) {
        if (s[i] < 0x80) {
            out.push_back(s[i++]);
            continue;
        }
        const Sequence q = SequenceAt(s + i, n - i);
        if (q.units == 1) {
            out.push_back(char16_t(q.code));
        } else if (q.units == 2) {
            out.push_back(HighSurrogate(q.code));
            out.push_back(LowSurrogate(q.code));
        } else {
            for (int k = 0; k < q.bytes; ++k)
                out.push_back(char16_t(kByteUnitBase + s[i + k]));
        }
        i += q.bytes;
    }
    return out;
}

void AppendWideUnit(String& out, char16_t u) {
    if (u < 0x80) {
        out.push_back(char(u));
    } else if (u < 0x800) {
        out.push_back(char(0xC0 | (u >> 6)));
        out.push_back(char(0x80 | (u & 0x3F)));
    } else if (u >= kByteUnitBase && u <= kByteUnitBase + 0xFF) {
        out.push_back(char(u - kByteUnitBase));
    } else {
        out.push_back(char(0xE0 | (u >> 12)));
        out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(char(0x80 | (u & 0x3F)));
    }
}

String WideToUtf8(std::u16string_view w) {
    String out;
    out.reserve(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        char16_t u = w[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < w.size() && w[i + 1] >= 0xDC00 &&
            w[i + 1] < 0xE000) {
            char32_t cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (w[i + 1] - 0xDC00);
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
            ++i;
        } else {
            AppendWideUnit(out, u);
        }
    }
    return out;
}

std::size_t WideLength(std::string_view utf8) {
    return PrefixWithin(Bytes(utf8), utf8.size(), SIZE_MAX).units;
}

std::size_t WideLengthUpTo(std::string_view utf8, std::size_t limit) {
    const WidePrefix p = PrefixWithin(Bytes(utf8), utf8.size(), limit);
    return p.bytes == utf8.size() ? p.units : limit + 1;
}

// What converting the whole text and back would give for the kept units,
// sequence by sequence: a character of one unit is encoded again (so that a
// U+EExx of its own becomes its byte, as on any way back from 16-bit text),
// and the other sequences come back as their bytes; a four-byte character
// the cut splits leaves its high surrogate, a three-byte pair its first bytes.
String CutToWideLength(std::string_view utf8, std::size_t units) {
    const unsigned char* s = Bytes(utf8);
    const std::size_t n = utf8.size();
    String out;
    std::size_t i = 0, kept = 0;
    while (i < n && kept < units) {
        const Sequence q = SequenceAt(s + i, n - i);
        const std::size_t room = units - kept;
        if (q.units == 1)
            AppendWideUnit(out, char16_t(q.code));
        else if (q.units == 2 && room == 1)
            AppendWideUnit(out, HighSurrogate(q.code));
        else if (q.units == 2)
            out.append(utf8.substr(i, q.bytes));
        else // a three-byte pair, one unit per byte
            out.append(utf8.substr(i, std::min<std::size_t>(q.bytes, room)));
        i += q.bytes;
        kept += q.units;
    }
    return out;
}

} // namespace brezzet::text
