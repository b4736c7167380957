// FormatValues: one left-to-right pass over the format text. Plain runs are
// copied whole; each directive collects its markers and format text, selects
// an argument, finds a handler by (id, type) with back-off, and pads or cuts.
#include <cstdint>

#include "format/format.h"
#include "format/printf_formatters.h"
#include "lang/language.h"
#include "text/charset.h"

namespace format {

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

enum class Padding { kNone, kLeft, kRight, kCentre };

// Appends the characters from begin up to end; an empty run costs nothing.
void AppendRun(String& out, const char* begin, const char* end) {
    if (end != begin) out.append(begin, std::size_t(end - begin));
}

void AppendDecimal(String& out, int v) {
    char buf[16];
    char* p = buf + sizeof buf;
    std::uint32_t u = v < 0 ? 0u - std::uint32_t(v) : std::uint32_t(v);
    do
        *--p = char('0' + u % 10);
    while (u /= 10);
    if (v < 0) *--p = '-';
    AppendRun(out, p, buf + sizeof buf);
}

// Length of a directive's text in the unit the engine pads by: 16-bit
// characters under UTF-8, bytes under an 8-bit default character set.
std::size_t PaddingLength(const String& s, bool utf8) {
    return utf8 ? text::WideLength(s) : s.size();
}

void ApplyPadding(String& s, Padding mode, int width) {
    if (mode == Padding::kNone) return;
    if (width < 0 || width > 1000) {
        s += "<invalid padding>";
        return;
    }
    bool utf8 = text::DefaultCharset() == text::kUtf8;
    std::size_t len = PaddingLength(s, utf8), w = std::size_t(width);
    if (len >= w) {
        if (len > w) s = utf8 ? text::CutToWideLength(s, w) : s.substr(0, w);
        return;
    }
    std::size_t spaces = w - len;
    std::size_t before = mode == Padding::kRight    ? spaces
                         : mode == Padding::kCentre ? spaces / 2
                                                    : 0;
    s.insert(0, before, ' ');
    s.append(spaces - before, ' ');
}

} // namespace

String FormatValues(int language, const char* format, const Value* const* args, int count) {
    RegisterStandardFormatters();
    String out;
    FormatRequest request;
    request.language = language;
    int index = 0;
    const char* s = format;
    // The last key found in the registry, and its handler.
    std::string_view lastId;
    int lastType = -1;
    FormatHandler lastHandler = nullptr;
    for (;;) {
        const char* p = s;
        while (*p && *p != '%')
            ++p;
        AppendRun(out, s, p);
        if (!*p) return out;
        if (p[1] == '%') {
            out += '%';
            s = p + 2;
            continue;
        }
        s = p + 1;

        // Flags part: markers act on the pending number and the pending
        // stretch of plain characters, which joins the format text when
        // flushed and is discarded when dropped.
        String formatText, nullText;
        bool hasNullText = false;
        Padding padding = Padding::kNone;
        int width = 0;
        std::uint32_t pending = 0; // wraps like a 32-bit int
        const char* stretch = s;
        for (;;) {
            char c = *s;
            // Digits and the id's first letter are by far the most common, so
            // they are tested first; the cases below are disjoint.
            if (c >= '0' && c <= '9') {
                pending = pending * 10u + std::uint32_t(c - '0');
                ++s;
            } else if (IsLetter(c)) {
                break;
            } else if (c == '$' || c == ':') {
                index = int(pending - 1u);
                pending = 0;
                stretch = ++s;
            } else if (c == '*') {
                AppendRun(formatText, stretch, s);
                ++s;
                // A "*" with no argument at the index reads nothing and counts
                // as the int Null, so it adds no text; the index still moves.
                int v = kIntNull;
                if (index >= 0 && index < count) {
                    const Value& a = *args[index];
                    v = a.IfInt() ? *a.IfInt() : a.ReadInt();
                }
                // 32-bit like the pending number it may come from: "%2147483648:*"
                // puts the index at 2147483647, and one more must wrap, not overflow.
                index = int(std::uint32_t(index) + 1u);
                char n = *s;
                if (n == '$' || n == ':' || n == '<' || n == '>' || n == '=')
                    pending = std::uint32_t(v);
                else if (v != kIntNull)
                    AppendDecimal(formatText, v);
                stretch = s;
            } else if (c == '<' || c == '>' || c == '=') {
                width = int(pending);
                padding = c == '<' ? Padding::kLeft : c == '>' ? Padding::kRight : Padding::kCentre;
                pending = 0;
                stretch = ++s;
            } else if (c == '[') {
                AppendRun(formatText, stretch, s);
                const char* e = ++s;
                while (*e && *e != ']')
                    ++e;
                AppendRun(formatText, s, e);
                s = stretch = *e ? e + 1 : e;
                if (!IsLetter(*s) && *s != '~') break;
            } else if (c == '~') {
                nullText = std::move(formatText);
                formatText.clear();
                hasNullText = true;
                stretch = ++s;
            } else if (c == '\0' || c == '`') {
                break;
            } else {
                pending = 0;
                ++s;
            }
        }
        // A format text made of one stretch (the common "02") stays a view
        // into the format string until a handler needs its own copy.
        std::string_view text;
        if (formatText.empty()) {
            text = std::string_view(stretch, std::size_t(s - stretch));
        } else {
            AppendRun(formatText, stretch, s);
            text = formatText;
        }
        const char* id = s;
        while (IsLetter(*s))
            ++s;

        if (index < 0 || index >= count) {
            out += "<invalid pos=";
            AppendDecimal(out, index);
            out += '>';
            if (*s == '`') ++s;
            continue;
        }
        const Value& arg = *args[index++];

        String result;
        if (hasNullText && arg.IsNullValue()) {
            result = std::move(nullText);
        } else {
            int type = arg.TypeNumber();
            for (;;) {
                std::string_view key(id, std::size_t(s - id));
                FormatHandler handler;
                if (type == lastType && key == lastId) {
                    handler = lastHandler; // "%02d%02d%02d": one lookup serves all three
                } else {
                    handler = FindFormatHandler(key, type);
                    if (!handler) handler = FindFormatHandler(key, kAnyValueType);
                    if (handler) {
                        // A key once found keeps its handler (first registration wins).
                        lastId = key;
                        lastType = type;
                        lastHandler = handler;
                    }
                }
                if (handler == IntegerFormatter && padding == Padding::kNone && arg.IfInt() &&
                    AppendPlainInteger(out, text, key, *arg.IfInt())) {
                    // Written straight into the output, byte for byte what
                    // the handler would return.
                    handler = nullptr;
                    break;
                }
                if (handler) {
                    request.value = arg;
                    if (formatText.empty())
                        request.formatText.assign(text);
                    else
                        request.formatText = std::move(formatText);
                    request.id.assign(key);
                    result = handler(request);
                    break;
                }
                if (key.empty()) {
                    result = "<N/A '' for type ";
                    AppendDecimal(result, type);
                    result += '>';
                    break;
                }
                --s; // give the last letter back as plain text
            }
        }
        ApplyPadding(result, padding, width);
        if (!result.empty()) out += result;
        if (*s == '`') ++s;
    }
}

String FormatValues(const char* format, const Value* const* args, int count) {
    return FormatValues(lang::CurrentLanguage(), format, args, count);
}

} // namespace format
