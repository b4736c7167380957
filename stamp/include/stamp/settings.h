// The settings of a stamp: options that apply to the whole stamp wherever
// they stand in the option list (-utc, -lang:, -at:). They are read before
// the walk, which passes over them.
#pragma once

#include <optional>
#include <vector>

#include "lang/lookup.h"
#include "stamp/moment.h"

namespace brezzet::stamp {

struct StampSettings {
    bool utc = false;              // -utc
    LanguageCode language = 0;     // -lang:, without character set; 0 when not given
    std::optional<Instant> moment; // -at:, when it names a moment
};

// Reads the settings from the merged option list. An -at: or -lang: entry
// that cannot be used gives the line "Invalid moment TEXT" or "Unknown
// language CODE", in list order; the clock and the current language stay.
StampSettings ReadSettings(const std::vector<String>& options);

// What a stamp shows for one reading of the clock: the settings' own moment
// when they name one, else the reading, on the wall clock of the settings'
// zone.
StampMoment StampMomentOf(const StampSettings& settings, Instant clockReading);

// True for a language of the translation tables (en-US included) and for a
// language of the locale table; the character-set field is not compared.
bool IsStampLanguage(LanguageCode code);

} // namespace brezzet::stamp
