// A moment written by one of the language's CLDR patterns (a date, a time,
// or a date-time pattern with its date and time patterns of the same
// style), every blank as a space.
#pragma once

#include <brezzet/language.h>
#include <brezzet/string.h>

#include "lang/cldr_dates.h"
#include "moment/moment.h"

namespace brezzet::foreign {

// Nothing is appended when the language has no CLDR data.
void AppendCldrPattern(String& out, LanguageCode language, lang::CldrPattern which,
                       const moment::ZonedMoment& m);

} // namespace brezzet::foreign
