// Language codes, the current language and the lookup of translated texts.
#pragma once

#include <vector>

#include "text/utf.h"

namespace lang {

// A four-letter language and region code packed into an int: bits 15-19 and
// 10-14 the language letters, 5-9 and 0-4 the region letters ('A' = 1), bits
// 20-27 the character set of the language's texts (0 = none given).
using LanguageCode = int;

constexpr int kCharsetShift = 20;

// The code of four letter values ('A' = 1 ... 'Z' = 26, 0 for none) and a
// character set (0 for none).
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
constexpr int kLanguageMask = 0xFFFFF; // same language and region
constexpr int kPrimaryMask = 0xFFC00;  // same language

// 'EN-US', or 'EN-US UTF-8' when the character-set field is set.
String LanguageCodeText(LanguageCode code);
// The code for 'en-US', 'enUS', 'en_US', 'en-US UTF-8' ...; 0 when not a code.
LanguageCode ParseLanguageCode(std::string_view text);

// The character-set field, or UTF-8 (255) when it is 0.
int LanguageCharset(LanguageCode code);
LanguageCode SetLanguageCharset(LanguageCode code, int charset);

// The current language; 0 until the first SelectLanguage.
LanguageCode CurrentLanguage();
// Makes the code current: default character set, text cache, date settings.
void SelectLanguage(LanguageCode code);

// The key's text in the language (0 = current), in the language's character
// set; the English text when no translation exists.
String LookupText(LanguageCode language, const char* key);

// The key's text in the current language. The caller does not own it; it
// stays valid until SelectLanguage flushes the caches.
const char* CurrentLanguageText(const char* key);

// The English part of a key (points into the key) and its English text (with
// doubled separators made single).
const char* SkipTextContext(const char* key);
const char* EnglishText(const char* key);

// Every language code of the registered tables, in order of first appearance.
std::vector<LanguageCode> KnownLanguages();

// The date settings of the current language (at most 63 bytes each).
const char* DateFormatText();
const char* DateScanOrder();
const char* DateFilterText();

} // namespace lang
