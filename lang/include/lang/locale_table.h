// The locale table: which Windows locale identifier (LCID) and which language
// names belong to a language code.
#pragma once

#include <span>

#include "lang/lookup.h"

namespace brezzet::lang {

struct LocaleTableRow {
    LanguageCode code;       // without character-set field
    const char* englishName; // UTF-8
    const char* nativeName;  // UTF-8
    unsigned lcid;
};

// All rows in search order; the first row with a code wins, later rows with
// the same code are never found.
std::span<const LocaleTableRow> LocaleTable();

} // namespace brezzet::lang
