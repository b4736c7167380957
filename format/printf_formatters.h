// Handlers that hand a printf conversion specification to the C library.
#pragma once

#include "format/format.h"

namespace format {

String IntegerDefaultFormatter(const FormatRequest& request);
String IntegerFormatter(const FormatRequest& request);
String Int64Formatter(const FormatRequest& request);
String FloatFormatter(const FormatRequest& request);

// True when the text has the shape flags* digits* ("." digits*)?, the only
// format texts that enter a conversion specification.
bool IsConversionSpec(std::string_view formatText);

// Appends IntegerFormatter's text for an int argument when the directive is
// one it writes without the C library: the ids "d", "i", "ld", "li" with an
// empty or plain (flags and width) format text. False, out untouched, for
// every other directive. The engine calls it directly for int arguments whose
// handler is IntegerFormatter, so the stamp's digits skip the request.
bool AppendPlainInteger(String& out, std::string_view formatText, std::string_view id, int v);

} // namespace format
