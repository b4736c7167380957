// Handlers for texts, for the choice of a text by a number and for
// directives without an id, and the standard texts of values they print.
#pragma once

#include "format/handler.h"

namespace brezzet::format {

// "s" on texts: width, "-" for left alignment and "." precision.
void TextFormatter(const HandlerRequest& request, Output& out);
// "s" on numbers: picks a text from "N,N:text;N:text;default" by the value.
void NumberChoiceFormatter(const HandlerRequest& request, Output& out);
// "vt" and the empty id on every type: the standard text, or the format text
// when that is empty.
void ValueTextFormatter(const HandlerRequest& request, Output& out);
// The empty id on Date (and void/error): the default date text.
void DateDefaultFormatter(const HandlerRequest& request, Output& out);
// The empty id on Time: the default time text with seconds.
void TimeDefaultFormatter(const HandlerRequest& request, Output& out);

// The standard text of a value of any type; empty for void, error and Null.
String StandardValueText(const Value& value);

// The date by the current date format text; empty for the Null date.
String DefaultDateText(const Date& date);
// The default date text, then " hh:mm:ss" (or " hh:mm"); empty for Null.
String DefaultTimeText(const Time& time, bool seconds);

// Day of the week, 0 for Sunday to 6 for Saturday, by the Gregorian calendar
// extended backwards to every year (year 0 is 1 BC, -1 is 2 BC ...).
int DayOfWeek(int year, int month, int day);

} // namespace brezzet::format
