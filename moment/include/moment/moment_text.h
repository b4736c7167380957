// The reader of a moment's text, as the -at: option takes it. A pure function:
// it applies no time zone and asks nothing of the system.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "moment/civil_time.h"

namespace brezzet::moment {

// What a moment's text says.
struct MomentText {
    // "@SECONDS[.fraction]": the moment in seconds since 1970-01-01T00:00:00Z,
    // rounded down ("@-1.5" is -2 seconds and 500000000 nanoseconds).
    bool fromEpoch = false;
    std::int64_t epochSeconds = 0;
    // A date with an optional time of day (midnight when none is given).
    CivilTime civil;
    int nanosecond = 0;
    // A written offset ("Z", "+hh:mm", "+hhmm", "-hh:mm", "-hhmm"), in seconds
    // east of UTC; without one the civil time is in the stamp's own zone.
    bool hasOffset = false;
    int offsetSeconds = 0;
    friend bool operator==(const MomentText&, const MomentText&) = default;
};

// The digits of a fraction of a second at the start of a text: 1 to 9 digits
// as nanoseconds ("5" is 500000000), and how many there are. None when no
// digit stands first or a tenth digit follows.
struct FractionDigits {
    int nanosecond = 0;
    std::size_t length = 0;
};
std::optional<FractionDigits> ReadFractionDigits(std::string_view text);

// Reads one of the forms
//   YYYY-MM-DD[(T| )hh:mm:ss][.fraction][offset]
//   @[-]SECONDS[.fraction]
// where the fraction has 1 to 9 digits and offset is Z, +hh:mm, -hh:mm, +hhmm
// or -hhmm (hours 00-23, minutes 00-59). Years 0001 to 9999, a day that the
// month has, hours 00-23, minutes and seconds 00-59; an epoch moment must fall
// in those years too. Nothing may stand before or after. Anything else: none.
std::optional<MomentText> ReadMomentText(std::string_view text);

// The same at the cursor, reading as far as it can (a time, fraction or
// offset that does not read is left unread); how many bytes it took, none
// when neither form starts there.
class TextCursor;
std::optional<std::size_t> ReadIsoOrEpoch(TextCursor& in, MomentText& m);

} // namespace brezzet::moment
