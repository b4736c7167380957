// A moment written by a format text of GNU date's +FORMAT: its conversions
// (%a ... %Z, %:z, %::z, %:::z), the flags - _ 0 ^ # + and a field width
// before them, and the modifiers E and O. Without a language every
// conversion writes what GNU date writes in the C locale; with one, the
// names, am and pm are the language's (%B and %b as a date writes them, %OB
// and %Ob the stand-alone forms) and %c, %x and %X follow the language's
// medium date and time patterns of CLDR. A conversion GNU date does not
// know is written as it stands, padded to its width.
#pragma once

#include <string_view>

#include <brezzet/language.h>
#include <brezzet/string.h>

#include "moment/moment.h"

namespace brezzet::foreign {

// The line end of the platform, what %n writes.
#ifdef _WIN32
inline constexpr std::string_view kPlatformLineEnd = "\r\n";
#else
inline constexpr std::string_view kPlatformLineEnd = "\n";
#endif

struct GnuSettings {
    LanguageCode language = 0; // 0: the C locale
    std::string_view lineEnd = kPlatformLineEnd;
};

// The format text for the moment, appended to out.
void AppendGnuFormat(String& out, std::string_view format, const moment::ZonedMoment& m,
                     const GnuSettings& settings = {});

} // namespace brezzet::foreign
