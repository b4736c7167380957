// Stand-in until the generated tables land: no 8-bit code pages.
#include "text/codepage_tables.h"

namespace text {

const CodePageTable* FindCodePage(unsigned) { return nullptr; }
const CodePageTable* FindCharsetTable(int) { return nullptr; }

} // namespace text
