// The settings of a stamp: options that apply to the whole stamp wherever
// they stand in the option list (-utc, -lang:, -at:, -file:). They are read
// before the walk, which passes over them.
#pragma once

#include <optional>
#include <vector>

#include "lang/lookup.h"
#include "stamp/moment.h"
#include "stamp/stamp_zone.h"

namespace brezzet::stamp {

struct StampSettings {
    StampZone zone = StampZone::Local(); // -utc, or local
    LanguageCode language = 0;           // -lang:, without character set; 0 when not given
    std::optional<Instant> moment;       // -at: or -file:, when it names a moment
};

// Reads the settings from the merged option list. A setting that cannot be
// used gives a message line ("Invalid moment TEXT", "Unknown language CODE",
// "Cannot read file PATH"); the lines go out in list order, and the clock,
// the local zone and the current language stay in force.
StampSettings ReadSettings(const std::vector<String>& options);

// What a stamp shows for one reading of the clock: the settings' own moment
// when they name one, else the reading, on the wall clock of the settings'
// zone.
StampMoment StampMomentOf(const StampSettings& settings, Instant clockReading);

// True for a language of the translation tables (en-US included) and for a
// language of the locale table; the character-set field is not compared.
bool IsStampLanguage(LanguageCode code);

} // namespace brezzet::stamp
