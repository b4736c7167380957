/*
 * Expands a format string in one left-to-right pass, copying plain text and turning each %
 * directive into output. A directive gathers flags first (argument position, padding, null text,
 * handler text), then the letters that pick a handler, and a backquote may close it. The handler's
 * output or the null text goes through Pad before it is appended. The argument index carries over
 * between directives, so one without a position takes the argument after the last one used.
 */
#include "grammar_reference.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "format/registry.h"
#include "text/ascii.h"
#include "text/utf.h"

namespace brezzet::fuzz {

namespace {

// The directive's text padded or cut the long way: convert to 16-bit text,
// count the units, pad with spaces or cut, and convert back.
void Pad(String& text, char mode, int width) {
    if (mode == 0) return;
    // The width is parsed unsigned, so a value above 2147483647 arrives here negative. The text
    // stays and the marker follows it.
    if (width > 1000 || width < 0) {
        text += "<invalid padding>";
        return;
    }
    WString wide = text::Utf8ToWide(text);
    std::size_t length = wide.size(), w = std::size_t(width);
    if (length >= w) {
        if (length > w) text = text::WideToUtf8(wide.substr(0, w));
        return;
    }
    std::size_t spaces = w - length;
    // With 5 spaces to add, '>' puts all 5 in front, '=' puts 2 in front and 3 behind, and '<'
    // puts all 5 behind.
    std::size_t before = mode == '>' ? spaces : mode == '=' ? spaces / 2 : 0;
    text = String(before, ' ') + text + String(spaces - before, ' ');
}

} // namespace

String ReferenceFormat(int language, const char* formatText,
                       const std::vector<brezzet::Value>& args) {
    const String f(formatText);
    const int count = int(args.size());
    auto at = [&](std::size_t k) { return k < f.size() ? f[k] : '\0'; };
    String out;
    int index = 0;
    std::size_t i = 0;
    for (;;) {
        // Plain text and "%%".
        while (at(i) != '\0' && at(i) != '%')
            out += f[i++];
        if (at(i) == '\0') return out;
        if (at(i + 1) == '%') {
            out += '%';
            i += 2;
            continue;
        }
        ++i;

        // The flags part.
        String text, pending;
        std::optional<String> nullText;
        char mode = 0;
        int width = 0;
        std::uint32_t number = 0;
        for (;;) {
            const char c = at(i);
            if (c == '$' || c == ':') {
                // Positions count from 1: "3$" gives index 2, while 0 or no number wraps to -1,
                // which the range check after the flags rejects.
                index = int(number - 1u);
                number = 0;
                pending.clear();
                ++i;
            } else if (c == '*') {
                text += pending;
                pending.clear();
                int v = brezzet::kIntNull;
                if (index >= 0 && index < count) v = args[std::size_t(index)].ReadInt();
                index = int(std::uint32_t(index) + 1u);
                ++i;
                // With 12 as the argument, "*>" sets the width to 12, while "*d" passes "12" to
                // the handler as text. The '\0' test is needed because strchr also finds the
                // terminator.
                if (at(i) != '\0' && std::strchr("$:<>=", at(i)))
                    number = std::uint32_t(v);
                else if (v != brezzet::kIntNull)
                    text += std::to_string(v);
            } else if (c == '<' || c == '>' || c == '=') {
                width = int(number);
                mode = c;
                number = 0;
                pending.clear();
                ++i;
            } else if (c == '[') {
                text += pending;
                pending.clear();
                ++i;
                while (at(i) != '\0' && at(i) != ']')
                    text += f[i++];
                if (at(i) == ']') ++i;
                if (!text::IsAsciiLetter(at(i)) && at(i) != '~') break;
            } else if (c == '~') {
                // What was gathered so far becomes the text for a null argument, and the handler's
                // text starts afresh, as in "[none]~d".
                nullText = text;
                text.clear();
                pending.clear();
                ++i;
            } else if (c == '\0' || c == '`' || text::IsAsciiLetter(c)) {
                break;
            } else {
                // A character that is no digit restarts the number but stays in pending: "8.25"
                // leaves number 25 and pending "8.25".
                number = c >= '0' && c <= '9' ? number * 10u + std::uint32_t(c - '0') : 0;
                pending += c;
                ++i;
            }
        }
        text += pending;

        // The id, the argument, the handler with back-off, the padding.
        String id;
        while (text::IsAsciiLetter(at(i)))
            id += f[i++];
        if (index < 0 || index >= count) {
            out += "<invalid pos=" + std::to_string(index) + ">";
            if (at(i) == '`') ++i;
            continue;
        }
        const brezzet::Value& arg = args[std::size_t(index++)];
        String result;
        if (nullText && arg.IsNullValue()) {
            result = *nullText;
        } else {
            const int type = arg.TypeNumber();
            for (;;) {
                // At each id length the exact type goes before the any-type row. If both fail, the
                // last letter returns to the plain text: where only "d" has a handler, "dx" runs d
                // and then prints x.
                const format::HandlerRow* h = format::FindHandler(id, type);
                if (!h) h = format::FindHandler(id, brezzet::kAnyValueType);
                if (h) {
                    format::Output handlerText;
                    h->run(format::HandlerRequest{language, arg, text, id, h->params}, handlerText);
                    result = handlerText.Take();
                    break;
                }
                if (id.empty()) {
                    result = "<N/A '' for type " + std::to_string(type) + ">";
                    break;
                }
                id.pop_back();
                --i;
            }
        }
        Pad(result, mode, width);
        out += result;
        if (at(i) == '`') ++i;
    }
}

} // namespace brezzet::fuzz
