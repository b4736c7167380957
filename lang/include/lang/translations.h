// Translation tables and the modules they are registered as.
#pragma once

#include "lang/lookup.h"

namespace brezzet::lang {

// One row of a translation table. A row with language 1 begins a key and
// holds the key; the rows after it translate that key; language 0 ends the
// table. A null or empty text means "no translation" and is dropped.
struct TranslationEntry {
    LanguageCode language;
    const char* text;
};

constexpr LanguageCode kKeyMarker = 1;

// Adds a table as a new module under the name (the built-in table: "").
void RegisterTranslations(const TranslationEntry* table, const char* name);

// The built-in table: 68 keys, each followed by 18 rows in the order CA-ES,
// CS-CZ, DE-DE, ES-ES, FI-FI, FR-FR, HU-HU, IT-IT, NL-NL, PL-PL, PT-BR, RO-RO,
// RU-RU, SK-SK, SR-SP, TR-TR, ZH-CN, ZH-TW; ended by a row with language 0.
extern const TranslationEntry kBuiltinTranslations[];

} // namespace brezzet::lang
