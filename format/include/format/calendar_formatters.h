// Handlers that print a month or weekday number as its name, in three letter
// cases, and an hour of the day on a twelve-hour clock.
#pragma once

#include "format/handler.h"

namespace brezzet::format {

// "Month", "MONTH", "month", "Mon", ..., "dy": the row's name kind and
// letter case say which name and which case. Months come as 1 to 12,
// weekdays as 0 (Sunday) to 6.
void CalendarNameFormatter(const HandlerRequest& request, Output& out);

// "tw": 12, 1 ... 11; two digits when the format text begins with "0".
void TwelveHourFormatter(const HandlerRequest& request, Output& out);

} // namespace brezzet::format
