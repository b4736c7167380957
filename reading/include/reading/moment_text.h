// The reader of a moment's text, as the -at: option takes it. A pure function:
// it applies no time zone and asks nothing of the system.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "moment/moment_text.h"

namespace brezzet::reading {

using moment::CivilTime;
using moment::MomentText;

// Reads one of the forms
//   YYYY-MM-DD[(T|t| )hh:mm[:ss[(.|,)fraction]][[ ]offset]]
//   YYYY-MM-DD[.fraction][offset]
//   @[-]SECONDS[.fraction]
// where the fraction has 1 to 9 digits and offset is Z or z, +hh, +hh:mm or
// +hhmm (either sign, hours 00-23, minutes 00-59), or after a time also UT,
// GMT, UTC or a North American zone of mail (EST ... PDT); right after a date
// alone, Z or +hh:mm and +hhmm only. Years 0001 to 9999, a day that the
// month has, hours 00-23, minutes and seconds 00-59; an epoch moment must fall
// in those years too. Nothing may stand before or after. Anything else: none.
std::optional<MomentText> ReadMomentText(std::string_view text);

// The same at the cursor, reading as far as it can (a time, fraction or
// offset that does not read is left unread); how many bytes it took, none
// when neither form starts there.
class TextCursor;
std::optional<std::size_t> ReadIsoOrEpoch(TextCursor& in, MomentText& m);
// The fields of the same, for Resolve to check; false when neither form
// starts at the cursor.
struct Fields;
bool ReadIsoOrEpochFields(TextCursor& in, Fields& fields);

} // namespace brezzet::reading
