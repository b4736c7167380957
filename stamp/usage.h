// The texts the stamp command writes on request: the usage text of -help,
// the same with the extensions for --help, and the version for --version.
#pragma once

namespace brezzet::stamp {

// The usage text; its last line has no line end, so the stamp continues it.
void PrintUsage();

// The usage text, a line end, and one line for each extension option.
void PrintHelp();

// "brezzet " and the version, and a line end.
void PrintVersion();

} // namespace brezzet::stamp
