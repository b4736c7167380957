// Language codes and the current language of the brezzet library.
#pragma once

#include <string_view>

#include <brezzet/string.h>

namespace brezzet {

// A four-letter language and region code packed into an int: bits 15-19 and
// 10-14 the language letters, 5-9 and 0-4 the region letters ('A' = 1), bits
// 20-27 the character set of the language's texts (0 = none given). Where a
// language is an input, 0 stands for the current language.
using LanguageCode = int;

constexpr int kCharsetShift = 20;

// The code of four letter values ('A' = 1 ... 'Z' = 26, 0 for none) and a
// character set (0 for none). Every packed code in the library comes from here.
constexpr LanguageCode PackLanguageCode(int language1, int language2, int region1, int region2,
                                        int charset = 0) {
    return language1 << 15 | language2 << 10 | region1 << 5 | region2 |
           (charset & 0xFF) << kCharsetShift;
}

// The code of a text "LL-RR" in upper-case letters, as tables write it.
constexpr LanguageCode LanguageCodeOf(const char (&text)[6], int charset = 0) {
    return PackLanguageCode(text[0] - '@', text[1] - '@', text[3] - '@', text[4] - '@', charset);
}

constexpr LanguageCode kEnUs = LanguageCodeOf("EN-US");
static_assert(kEnUs == 178867);

// 'EN-US', or 'EN-US UTF-8' when the character-set field is set.
String LanguageCodeText(LanguageCode code);
// The code for 'en-US', 'enUS', 'en_US', 'en-US UTF-8' ...; 0 when not a code.
LanguageCode ParseLanguageCode(std::string_view text);

// The character-set field, or UTF-8 (255) when it is 0.
int LanguageCharset(LanguageCode code);
LanguageCode SetLanguageCharset(LanguageCode code, int charset);

// The current language; 0 until the first SelectLanguage.
LanguageCode CurrentLanguage();
// Makes the code current: its texts, the default character set of text
// conversions and the date settings follow it.
void SelectLanguage(LanguageCode code);

} // namespace brezzet
