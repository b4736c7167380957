// Language codes: the packed int form, its text form and its character set.
#include "lang/lookup.h"
#include "text/charset.h"

namespace brezzet {

namespace {

// 'A'/'a' = 1 ... 'Z'/'z' = 26; 0 for anything else.
int LetterValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    return 0;
}

// Five bits hold the letter values 1 to 26; kEnUs, 178867, gives 5, 14, 21 and 19 at shifts 15,
// 10, 5 and 0.
int Field(LanguageCode code, int shift) {
    return (code >> shift) & 0x1F;
}

} // namespace

int LanguageCharset(LanguageCode code) {
    int charset = (code >> kCharsetShift) & 0xFF;
    return charset ? charset : text::kUtf8;
}

LanguageCode SetLanguageCharset(LanguageCode code, int charset) {
    // The mask clears the old character set first, since an OR alone would blend the two numbers.
    return (code & lang::kLanguageMask) | ((charset & 0xFF) << kCharsetShift);
}

String LanguageCodeText(LanguageCode code) {
    String out;
    int first = Field(code, 15), second = Field(code, 10);
    int region1 = Field(code, 5), region2 = Field(code, 0);
    if (first) {
        out += char(0x40 + first);
        if (second) out += char(0x40 + second);
    }
    if (region1) {
        out += '-';
        out += char(0x40 + region1);
        if (region2) out += char(0x40 + region2);
    }
    // Reads the raw field: LanguageCharset turns 0 into UTF-8, which would add a suffix to a code
    // that names no character set.
    if (int charset = (code >> kCharsetShift) & 0xFF) {
        out += ' ';
        out += text::CharsetName(charset);
    }
    return out;
}

LanguageCode ParseLanguageCode(std::string_view text) {
    std::size_t pos = 0;
    auto letter = [&]() -> int { return pos < text.size() ? LetterValue(text[pos++]) : 0; };
    int l1 = letter(), l2 = l1 ? letter() : 0;
    if (!l2) return 0;
    if (pos < text.size() && !LetterValue(text[pos])) ++pos; // one separator of any kind
    int r1 = letter(), r2 = r1 ? letter() : 0;
    if (!r2) return 0;
    LanguageCode code = PackLanguageCode(l1, l2, r1, r2);
    // Whatever lies between the region and the first blank is passed over, so an export code such
    // as "enUS0" still parses as EN-US.
    std::size_t blank = text.find(' ', pos);
    if (blank == std::string_view::npos) return code;
    int charset = text::CharsetByName(text.substr(blank + 1));
    // A name for which CharsetByName gives 0 fails the whole code rather than dropping just the
    // character set.
    return charset ? SetLanguageCharset(code, charset) : 0;
}

} // namespace brezzet
