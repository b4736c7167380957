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

} // namespace format
