// Relative moments in words, read into what the model resolves from the
// clock (moment/relative_moment.h): in English "now", "today", "yesterday
// 14:30", "next friday", "last month", "3 days ago", "in 2h30min", "+2
// weeks"; and CLDR's texts of relative time in a language ("vorgestern",
// "letzten Freitag", "nächste Woche", "vor 3 Tagen", "il y a 3 jours",
// "上周五"). Tried after the absolute forms wherever a moment's text is given
// on its own (-at:, -until:, -since:), never at the start of a line.
#pragma once

#include <optional>
#include <string_view>

#include "lang/lookup.h"
#include "moment/relative_moment.h"

namespace brezzet::reading {

// The whole text (blanks around it allowed, any case) as a relative moment,
// in English or the language (0: English alone); none when it is no such
// text, or when it is a text of the language that stands for two different
// moments.
std::optional<moment::RelativeMoment> ReadRelativeMoment(std::string_view text,
                                                         LanguageCode language);

} // namespace brezzet::reading
