// The steps of FindTimeZone, for tests and tools.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zone/time_zone.h"

namespace brezzet::zone::detail {

// True for a name of the form the database's names have: parts of ASCII
// letters, digits, "_", "-" and "+", joined by single "/" characters. So no
// empty name, no absolute path (neither "/" nor "\" first, no drive letter),
// no empty part, no "." or ".." part (no dot at all), and at most 255 bytes.
bool IsZoneNameForm(std::string_view name);

// The IANA zone that CLDR names for a Windows zone name ("W. Europe Standard
// Time": "Europe/Berlin"), matched ignoring ASCII case; empty for another name.
std::string_view IanaNameOfWindowsZone(std::string_view windowsName);

// FindTimeZone with the system's database in folder; an empty folder stands
// for none, which leaves the built-in copy.
std::optional<TimeZone> FindTimeZoneIn(std::string_view name, const std::string& folder);

} // namespace brezzet::zone::detail
