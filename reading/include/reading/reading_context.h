// What the readers of a moment's text need to know beyond the text: the
// language of dates in words and the clock, for texts that leave out the
// year.
#pragma once

#include <memory>
#include <optional>

#include "lang/lookup.h"
#include "moment/civil_time.h"
#include "moment/shown_zone.h"
#include "reading/calendar_words.h"

namespace brezzet::reading {

struct ReadingContext {
    // -lang:'s language (0: none given, which reads as English), whose names
    // and date order the readers take besides English.
    LanguageCode language = 0;
    // The clock's reading on the wall clock of the zone the text is read in.
    moment::CivilTime clock;
    // The zone dates without an offset are read in (-from:, else the
    // stamp's): an abbreviation it uses at a date's moment is read with the
    // date (CET in Berlin in winter). None: no abbreviation reads.
    const moment::ShownZone* zone = nullptr;
    // The language's names, gathered once for many texts; without them the
    // readers gather them when a text needs them.
    std::shared_ptr<const CalendarWords> words;
};

// The context's names, or names gathered on first use when it has none.
class WordsOf {
  public:
    explicit WordsOf(const ReadingContext& context) : context_(context) {}
    const CalendarWords& Get() {
        if (context_.words) return *context_.words;
        if (!own_) own_.emplace(context_.language);
        return *own_;
    }

  private:
    const ReadingContext& context_;
    std::optional<CalendarWords> own_;
};

} // namespace brezzet::reading
