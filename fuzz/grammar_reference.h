// A second reading of the format grammar for the engine's fuzz target: the
// steps of FormatValues written out as plainly as possible, character by
// character and with whole Strings, on the same handlers. The engine must
// give the same bytes (or raise the same ValueTypeError).
#pragma once

#include <vector>

#include <brezzet/value.h>

namespace brezzet::fuzz {

// Assumes UTF-8 as the default character set (widths count 16-bit units).
String ReferenceFormat(int language, const char* format, const std::vector<brezzet::Value>& args);

} // namespace brezzet::fuzz
