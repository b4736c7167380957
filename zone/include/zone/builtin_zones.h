// The copy of the time zone database built into the program, for systems
// without a database of their own (Windows, slim containers) and for zones a
// system's database lacks. It is constant data: nothing of it is read before
// a zone is asked for.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "zone/time_zone.h"

namespace brezzet::zone::detail {

// The copy's zone names ("Europe/Berlin", links such as "Asia/Calcutta"
// included), in the order of their ASCII lower case.
std::size_t BuiltinNameCount();
std::string_view BuiltinName(std::size_t index);

// The index of the name, matched ignoring ASCII case; none when the copy
// lacks it.
std::optional<std::size_t> FindBuiltinName(std::string_view name);

// The zone of the name at the index, named by it.
std::optional<TimeZone> BuiltinZone(std::size_t index);

} // namespace brezzet::zone::detail
