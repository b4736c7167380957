// The text types of the brezzet library: String holds UTF-8 (or the bytes of
// an 8-bit character set where a caller asks for one), WString UTF-16.
#pragma once

#include <string>

namespace brezzet {

using String = std::string;
using WString = std::u16string;

} // namespace brezzet
