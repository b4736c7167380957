// The export of the translation tables into a ".tr" file next to the program.
#include "lang/translation_files.h"
#include "platform/platform.h"
#include "text/ascii.h"
#include "text/charset.h"

namespace brezzet::lang {

namespace {

// The character set a code's fifth character selects: '0'-'8' windows-1250 to
// windows-1258, 'A'-'J' iso8859-1 to iso8859-10, anything else UTF-8.
int CharsetOfFifth(char16_t c) {
    if (c >= u'0' && c <= u'8') return text::kWindows1250 + (c - u'0');
    if (c >= u'A' && c <= u'J') return text::kIso8859_1 + (c - u'A');
    return text::kUtf8;
}

bool IsCodeLength(const WString& argument) {
    return argument.size() == 4 || argument.size() == 5;
}

// The stem names a file in the program's own folder: no separators, no dots,
// nothing outside plain ASCII.
bool IsSafeStem(const String& stem) {
    if (stem.empty()) return false;
    for (char c : stem) {
        bool plain = text::IsAsciiLetter(c) || text::IsDigit(c) || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

} // namespace

void ExportTranslations(const std::vector<WString>& arguments, std::size_t position) {
    ExportTranslations(arguments, position, platform::ExecutableFolder());
}

void ExportTranslations(const std::vector<WString>& arguments, std::size_t position,
                        const String& folder) {
    LanguageCode language = 0, commentLanguage = 0;
    int charset = text::kUtf8;
    String stem = "all";
    if (position + 1 < arguments.size() && IsCodeLength(arguments[position + 1])) {
        const WString& code = arguments[position + 1];
        stem = text::WideToUtf8(code);
        language = ParseLanguageCode(stem);
        if (code.size() == 5) charset = CharsetOfFifth(code[4]);
    }
    if (position + 2 < arguments.size() && IsCodeLength(arguments[position + 2]))
        commentLanguage = ParseLanguageCode(text::WideToUtf8(arguments[position + 2]));
    if (!IsSafeStem(stem)) return;

    String out;
    if (language) {
        WriteLanguageFile(out, SetLanguageCharset(language, charset),
                          commentLanguage ? SetLanguageCharset(commentLanguage, charset) : 0);
    } else {
        for (LanguageCode known : KnownLanguages())
            WriteLanguageFile(out, SetLanguageCharset(known, charset), 0);
    }
    // Never in place: a start that runs meanwhile, or a second export, must
    // not read or leave a half-written file.
    platform::ReplaceWholeFile(folder + stem + ".tr", out);
}

} // namespace brezzet::lang
