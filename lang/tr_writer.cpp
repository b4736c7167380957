// Writing language text files: C string quoting and one language section.
#include <algorithm>

#include "lang/modules.h"
#include "lang/translation_files.h"

namespace brezzet::lang {

namespace {

constexpr int kKeyWidth = 70;
constexpr int kTextWidth = 60;

void AppendEscaped(String& out, unsigned char c) {
    // Pairs of a raw byte and the letter written after the backslash. A NUL byte matches no pair,
    // as the loop stops at the terminator, and is written as \000 below.
    static constexpr char kNamed[] = "\aa\bb\tt\nn\vv\ff\rr\"\"\\\\";
    for (const char* p = kNamed; *p; p += 2) {
        if (char(c) == *p) {
            out += '\\';
            out += p[1];
            return;
        }
    }
    // Three octal digits in every case, the most the reader takes, so a digit that follows stays
    // separate: byte 1 before '2' becomes \0012.
    if (c < 0x20 || c == 0x7F || c == 0xFF) {
        out += '\\';
        out += char('0' + (c >> 6));
        out += char('0' + ((c >> 3) & 7));
        out += char('0' + (c & 7));
        return;
    }
    out += char(c);
}

} // namespace

// Splits the text into adjacent literals, which the reader joins again. Width counts output bytes,
// escapes included, and is tested before a byte is added, so an escape is not split. With
// breakAtBlanks a line runs past the width until a blank or newline has been written.
String QuoteCText(std::string_view text, int width, const char* prefix, bool breakAtBlanks) {
    String out = "\"";
    std::size_t lineStart = 0;
    char previous = '\0';
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool afterBlank = i > 0 && (previous == ' ' || previous == '\n');
        if (width != kNoWidth && out.size() - lineStart > std::size_t(std::max(width, 0)) &&
            (!breakAtBlanks || afterBlank)) {
            out += "\"\r\n";
            if (prefix) out += prefix;
            out += '"';
            lineStart = out.size();
        }
        AppendEscaped(out, text[i]);
        previous = text[i];
    }
    out += '"';
    return out;
}

// Appends one section, so several languages can follow each other in out. The character set in the
// language code is named in the heading and also decides how LookupText converts the texts, which
// keeps the two in step.
void WriteLanguageFile(String& out, LanguageCode language, LanguageCode commentLanguage) {
    out += "LANGUAGE ";
    out += QuoteCText(LanguageCodeText(language), kNoWidth, nullptr, false);
    out += ";\r\n";
    for (const TranslationModule& module : TranslationModules()) {
        out += "// ";
        out += module.name;
        out += "\r\n";
        for (const TranslationKey& key : module.keys) {
            if (commentLanguage) {
                // Continuation lines of a long comment text stay comments, so
                // that reading the file back cannot join them to the key.
                out += "// ";
                out += QuoteCText(LookupText(commentLanguage, key.key), kTextWidth, "//\t", true);
                out += "\r\n";
            }
            // The full key is written, context and separators included, not just its identity.
            out += QuoteCText(key.key, kKeyWidth, nullptr, false);
            out += ",\r\n\t";
            // A key without a translation gets its English text here, so no entry is left out.
            out += QuoteCText(LookupText(language, key.key), kTextWidth, "\t", true);
            out += ";\r\n\r\n";
        }
    }
}

} // namespace brezzet::lang
