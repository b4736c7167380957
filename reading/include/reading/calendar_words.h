// The one source of a language's calendar names for every reader: the
// months and weekdays of the translation table and of CLDR (wide and
// abbreviated, in format and stand-alone context), with English as
// machine-written dates use it, and the language's order of a typed date.
// Gathered once for a language, to read many texts, and only when a text
// first needs them (an ISO date needs none). Not for use by several threads
// at once.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "lang/lookup.h"

namespace brezzet::reading {

class CalendarWords {
  public:
    // English alone for language 0 and for English.
    explicit CalendarWords(LanguageCode language);
    // The names point into the texts it holds.
    CalendarWords(const CalendarWords&) = delete;
    CalendarWords& operator=(const CalendarWords&) = delete;

    // The names of dates in words: English, then the language's own from the
    // translation table (none for English), full and short; index % 12 is
    // the month from January, index % 7 the weekday from Sunday.
    std::span<const std::string_view> Months() const { return Words().months; }
    std::span<const std::string_view> Weekdays() const { return Words().weekdays; }
    // The English names alone, as machine-written dates use them.
    static std::span<const std::string_view> EnglishMonths();
    static std::span<const std::string_view> EnglishWeekdays();

    // The language's own names (en-US's for language 0) in runs of 12 months
    // or 7 weekdays: the translation table's full and short names, then
    // CLDR's wide and abbreviated names in format and stand-alone context
    // (the genitive "září" of Czech, the dotted "szept." of Hungarian). A
    // language without CLDR data has those empty, and an empty name never
    // reads.
    std::span<const std::string_view> LanguageMonths() const { return Own().months; }
    std::span<const std::string_view> LanguageWeekdays() const { return Own().weekdays; }
    // CLDR's four runs of those alone.
    std::span<const std::string_view> CldrMonths() const { return LanguageMonths().subspan(24); }
    std::span<const std::string_view> CldrWeekdays() const {
        return LanguageWeekdays().subspan(14);
    }

    // The language the names are of (0 for none given).
    LanguageCode Language() const { return language_; }
    // The order of a typed date's numbers ("mdy", "dmy", "ymd"): the
    // translation table's, day first where the locale writes the day before
    // the month and the table puts the year last.
    std::string_view ScanOrder() const;

  private:
    struct Names {
        std::vector<std::string_view> months, weekdays;
    };
    // The translation table's names of the language (en-US's for 0), in
    // UTF-8: 12 months, 12 short months, 7 weekdays, 7 short weekdays.
    const std::vector<String>& TableNames() const;
    const Names& Words() const;
    const Names& Own() const;

    LanguageCode language_;
    mutable std::optional<std::vector<String>> table_;
    mutable std::optional<Names> words_, own_;
    mutable std::optional<String> scanOrder_;
};

} // namespace brezzet::reading
