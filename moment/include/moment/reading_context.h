// What the readers of a moment's text need to know beyond the text: the
// language of dates in words and the clock, for texts that leave out the
// year.
#pragma once

#include "lang/lookup.h"
#include "moment/civil_time.h"

namespace brezzet::moment {

struct ReadingContext {
    // -lang:'s language (0: none given, which reads as English), whose names
    // and date order the readers take besides English.
    LanguageCode language = 0;
    // The clock's reading on the wall clock of the zone the text is read in.
    CivilTime clock;
};

} // namespace brezzet::moment
