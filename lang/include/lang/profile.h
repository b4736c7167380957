// Per-language facts from the operating system's locale data.
#pragma once

#include <array>

#include "lang/lookup.h"

namespace brezzet::lang {

struct LanguageProfile {
    LanguageCode language = 0;
    String englishName;
    String nativeName;
    String thousandsSeparator;
    String decimalPoint;
    std::array<String, 12> monthNames; // January first
    std::array<String, 12> shortMonthNames;
    std::array<String, 7> dayNames; // Monday first
    std::array<String, 7> shortDayNames;
    int (*compare)(std::string_view a, std::string_view b) = nullptr;
    String (*indexLetter)(std::string_view text) = nullptr;
    std::array<WString, 12> monthNamesW;
    std::array<WString, 12> shortMonthNamesW;
    std::array<WString, 7> dayNamesW;
    std::array<WString, 7> shortDayNamesW;
};

// The record of a language (0 = current); made on first use, valid until exit.
const LanguageProfile& LanguageProfileOf(LanguageCode language);

struct LocaleRow {
    unsigned lcid = 0; // 0 when the table has no row
    String englishName;
    String nativeName;
};

// The Windows locale identifier and names of the locale table's first row for
// the language (character-set field ignored).
LocaleRow LocaleIdOf(LanguageCode language);

} // namespace brezzet::lang
