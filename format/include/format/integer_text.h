// Integer-to-text operations shared by the handlers.
#pragma once

#include <cstdint>

#include "text/utf.h"

namespace brezzet::format {

// Decimal text; the int Null gives the empty text.
String IntegerText(int v);
// Decimal text; the int64 Null gives the empty text.
String Int64Text(std::int64_t v);
// Digits of |v| in the base (2..36), a sign by the sign mode (0: "-" only,
// 1: "+" too), filled to the width with the pad character ("0": zeros after
// the sign; any other: pad characters before the sign). "<invalid base>"
// for a base outside 2..36.
String RadixText(int v, int base, int width, char pad, int signMode, bool upper);

} // namespace brezzet::format
