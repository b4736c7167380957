// The texts the format engine and its handlers write in place of what they
// cannot format: a directive without its argument, a padding out of range, a
// handler missing for a type, a base out of range, a value that does not
// convert. A stamp that holds one is not what its format asked for.
#pragma once

#include <string_view>

namespace brezzet::format {

// The first such fault in text, from its "<" to its ">" ("<invalid pos=3>");
// empty when there is none.
std::string_view FirstFault(std::string_view text);

} // namespace brezzet::format
