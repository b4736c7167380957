// Handlers that print a month or weekday number as its name, in three letter
// cases, and an hour of the day on a twelve-hour clock.
#pragma once

#include "format/format.h"

namespace format {

String MonthFormatter(const FormatRequest& request);      // "Month": January
String MonthUpperFormatter(const FormatRequest& request); // "MONTH": JANUARY
String MonthLowerFormatter(const FormatRequest& request); // "month": january
String MonFormatter(const FormatRequest& request);        // "Mon": Jan
String MonUpperFormatter(const FormatRequest& request);   // "MON": JAN
String MonLowerFormatter(const FormatRequest& request);   // "mon": jan
String DayFormatter(const FormatRequest& request);        // "Day": Sunday
String DayUpperFormatter(const FormatRequest& request);   // "DAY": SUNDAY
String DayLowerFormatter(const FormatRequest& request);   // "day": sunday
String DyFormatter(const FormatRequest& request);         // "Dy": Su
String DyUpperFormatter(const FormatRequest& request);    // "DY": SU
String DyLowerFormatter(const FormatRequest& request);    // "dy": su
String TwelveHourFormatter(const FormatRequest& request); // "tw": 12, 1 ... 11

} // namespace format
