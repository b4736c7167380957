// Minimal stand-in until the translation tables land: English texts only.
#include "lang/language.h"

#include "text/charset.h"

namespace lang {

namespace {
LanguageCode g_current = 0;
}

int LanguageCharset(LanguageCode code) {
    int cs = (code >> 20) & 0xFF;
    return cs ? cs : text::kUtf8;
}

LanguageCode SetLanguageCharset(LanguageCode code, int charset) {
    // Masking to the low 20 bits clears the old character set first; without it the OR would blend
    // the two values.
    return (code & 0xFFFFF) | ((charset & 0xFF) << 20);
}

LanguageCode CurrentLanguage() {
    return g_current;
}

void SelectLanguage(LanguageCode code) {
    // Code 0 resets the current language but leaves the default character set as it was.
    if (code) text::SetDefaultCharset(LanguageCharset(code));
    g_current = code;
}

const char* SkipTextContext(const char* key) {
    for (const char* p = key; *p; ++p) {
        if (*p == '\v' || *p == '\a') {
            // A doubled separator belongs to the context and is stepped over as a pair, so
            // "a\v\vb\vC" gives "C".
            if (p[1] == *p) {
                ++p;
                continue;
            }
            return p + 1;
        }
    }
    // Without a single separator the whole key is the text.
    return key;
}

const char* EnglishText(const char* key) {
    return SkipTextContext(key);
}
String LookupText(LanguageCode, const char* key) {
    return EnglishText(key);
}
const char* CurrentLanguageText(const char* key) {
    return EnglishText(key);
}
const char* DateFormatText() {
    return "%2:02d/%3:02d/%1:4d";
}
const char* DateScanOrder() {
    return "mdy";
}
const char* DateFilterText() {
    return "A/\a .-";
}

} // namespace lang
