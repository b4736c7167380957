// The names that dates in words are read by: the months and weekdays in
// English and in a language, full and short, and the language's order of a
// typed date. Gathered once for a language, to read many texts, and only when
// a text first needs them (an ISO date needs none). Not for use by several
// threads at once.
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

    // Month names, full and short: index % 12 is the month from January.
    std::span<const std::string_view> Months() const { return Gathered().months; }
    // Weekday names, full and short: index % 7 is the weekday from Sunday.
    std::span<const std::string_view> Weekdays() const { return Gathered().weekdays; }
    // The English names alone, as machine-written dates use them.
    static std::span<const std::string_view> EnglishMonths();
    static std::span<const std::string_view> EnglishWeekdays();

    // The order of a typed date's numbers ("mdy", "dmy", "ymd").
    std::string_view ScanOrder() const;

  private:
    struct Names {
        std::vector<String> texts;
        std::vector<std::string_view> months, weekdays;
    };
    const Names& Gathered() const;

    LanguageCode language_;
    mutable std::optional<Names> names_;
    mutable std::optional<String> scanOrder_;
};

} // namespace brezzet::reading
