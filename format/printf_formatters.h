// Handlers that hand a printf conversion specification to the C library,
// except for the plain decimal shapes, which they write themselves.
#pragma once

#include "format/handler.h"

namespace brezzet::format {

void IntegerDefaultFormatter(const HandlerRequest& request, Output& out);
void IntegerFormatter(const HandlerRequest& request, Output& out);
void Int64Formatter(const HandlerRequest& request, Output& out);
void FloatFormatter(const HandlerRequest& request, Output& out);

// True when the text has the shape flags* digits* ("." digits*)?, the only
// format texts that enter a conversion specification.
bool IsConversionSpec(std::string_view formatText);

} // namespace brezzet::format
