// The order in which a language writes the day, month and year of an
// all-number date, as CLDR's short date pattern of its locale gives it.
#pragma once

#include <string_view>

#include <brezzet/language.h>

namespace brezzet::lang {

// "dmy" (dd/MM/y), "mdy" (M/d/yy), "ymd" (y-MM-dd) ... for a code of the
// locale table (its character-set field is ignored); empty for any other.
std::string_view AllNumberDateOrder(LanguageCode code);

// True when the language writes the day before the month.
bool WritesDayBeforeMonth(LanguageCode code);

} // namespace brezzet::lang
