#include "text/utf.h"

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
    auto s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t n = utf8.size(), i = 0;
    while (i < n) {
        unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        if (IsThreeByteSurrogatePair(s + i, n - i)) {
            for (int k = 0; k < 6; ++k)
                out.push_back(char16_t(0xEE00 + s[i++]));
            continue;
        }
        switch (WellFormedSequenceLength(s + i, n - i)) {
        case 2:
            out.push_back(char16_t(((b & 0x1F) << 6) | (s[i + 1] & 0x3F)));
            i += 2;
            break;
        case 3:
            out.push_back(
                char16_t(((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F)));
            i += 3;
            break;
        case 4: {
            char32_t cp = ((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) |
                          ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
            i += 4;
            break;
        }
        default: out.push_back(char16_t(0xEE00 + b)); ++i;
        }
    }
    return out;
}

void AppendWideUnit(String& out, char16_t u) {
    if (u < 0x80) {
        out.push_back(char(u));
    } else if (u < 0x800) {
        out.push_back(char(0xC0 | (u >> 6)));
        out.push_back(char(0x80 | (u & 0x3F)));
    } else if (u >= 0xEE00 && u <= 0xEEFF) {
        out.push_back(char(u - 0xEE00));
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
    auto s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t n = utf8.size(), i = 0, units = 0;
    while (i < n) {
        if (s[i] < 0x80) {
            ++i;
            ++units;
            continue;
        }
        if (IsThreeByteSurrogatePair(s + i, n - i)) {
            i += 6;
            units += 6;
            continue;
        }
        int len = WellFormedSequenceLength(s + i, n - i);
        units += len == 4 ? 2 : 1;
        i += len ? len : 1;
    }
    return units;
}

String CutToWideLength(std::string_view utf8, std::size_t units) {
    return WideToUtf8(std::u16string_view(Utf8ToWide(utf8)).substr(0, units));
}

} // namespace brezzet::text
