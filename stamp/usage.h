// The texts the stamp command writes on request, printed from the option
// table's rows: the usage text of -help, the same with the extensions for
// --help, and the version for --version.
#pragma once

#include <brezzet/string.h>

namespace brezzet::stamp {

// The usage text; its last line has no line end, so the stamp continues it.
String UsageText();

// The usage text, a line end, and the lines of each extension option.
String HelpText();

// "brezzet " and the version, and a line end.
String VersionText();

} // namespace brezzet::stamp
