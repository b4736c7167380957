// Language codes, the current language and the lookup of translated texts.
#pragma once

#include <vector>

#include "text/utf.h"

namespace lang {

// A four-letter language and region code packed into an int: bits 15-19 and
// 10-14 the language letters, 5-9 and 0-4 the region letters ('A' = 1), bits
// 20-27 the character set of the language's texts (0 = none given).
using LanguageCode = int;

constexpr LanguageCode kEnUs = 178867;  // EN-US
constexpr int kLanguageMask = 0xFFFFF;  // same language and region
constexpr int kPrimaryMask = 0xFFC00;   // same language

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
