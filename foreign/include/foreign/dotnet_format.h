// A moment written by a date and time pattern of .NET's DateTime.ToString
// (PowerShell's Get-Date -Format): the custom specifiers d ... zzz, K, the
// separators : and /, quoted texts, \ escapes and a lone %x, and the
// standard patterns o, O, r, R, s and u when they are the whole pattern.
// Names and the AM/PM designators are the language's (en-US's without one):
// months in the form a date takes when the pattern has a day number beside
// them, else stand-alone; : and / are the separators of the language's short
// time and date. A moment shown in UTC has the offset Z under K; r and u show
// the moment in UTC.
#pragma once

#include <string_view>

#include <brezzet/language.h>
#include <brezzet/string.h>

#include "moment/moment.h"

namespace brezzet::foreign {

// The pattern for the moment, appended to out. False when .NET refuses the
// pattern (an empty one, a lone letter that is not a standard pattern of the
// list above, more than seven f or F, an open quote, a \ or % at the end, %%);
// out is then as it was.
bool AppendDotNetFormat(String& out, std::string_view pattern, const moment::ZonedMoment& m,
                        LanguageCode language = 0);

// Whether AppendDotNetFormat takes the pattern, for a check before any moment.
bool IsDotNetPattern(std::string_view pattern);

} // namespace brezzet::foreign
