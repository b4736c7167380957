// Zone states in GoogleTest's messages: "+3600 dst CEST".
#pragma once

#include <ostream>

#include "zone/zone_state.h"

namespace brezzet::zone {

inline void PrintTo(const ZoneState& state, std::ostream* out) {
    *out << (state.utcOffset < 0 ? "" : "+") << state.utcOffset << (state.isDst ? " dst " : " std ")
         << state.abbreviation;
}

} // namespace brezzet::zone
