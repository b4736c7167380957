// The lookup of translated texts by key, the text caches of the current
// language and the date settings that follow it.
#pragma once

#include <vector>

#include <brezzet/language.h>

namespace brezzet::lang {

constexpr int kLanguageMask = 0xFFFFF; // same language and region
constexpr int kPrimaryMask = 0xFFC00;  // same language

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
// Whether the registered tables hold a text of the language (the code's
// language and country, its charset ignored); at the first such text.
bool HasLanguage(LanguageCode code);

// The date settings of the current language (at most 63 bytes each).
const char* DateFormatText();
const char* DateScanOrder();
const char* DateFilterText();

// The order in which a typed date's numbers are read in the language ("mdy",
// "dmy", "ymd"), without selecting it.
String DateScanOrderOf(LanguageCode language);

} // namespace brezzet::lang
