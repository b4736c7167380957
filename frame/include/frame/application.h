// The process frame: start-up, the argument list, the environment map, the
// run of the body and the exit code.
#pragma once

#include <exception>
#include <vector>

#include "text/utf.h"

namespace brezzet::frame {

// Thrown by a body to end itself early; the frame swallows it.
struct ExitExc {};

// The command-line arguments after the program name, as 16-bit texts.
std::vector<WString>& RawArguments();

// The arguments in the current default character set (cached per set).
const std::vector<String>& CommandLineArgs();

// The environment: upper-cased names in first-seen order, later values win.
struct EnvironmentEntry {
    WString name;
    WString value;
};
using Environment = std::vector<EnvironmentEntry>;
const Environment& EnvironmentMap();

// Fills the environment map from the process environment; EnvironmentMap
// does so on its first call when nothing has.
void CaptureEnvironment();

// Parses a 16-bit environment block ("NAME=value" entries, each ended by a
// zero unit, the run ended by an empty entry) into the map's form.
Environment ParseEnvironmentBlock(std::u16string_view block);

// The start-up sequence: language, arguments, environment, translation files,
// and the export, which ends the process.
void StartApplication(int argc, const char* const* argv);

// Runs the body once; an ExitExc ends it early and is swallowed. Then the
// console stream writes what it holds.
void RunApplicationBody(void (*body)());

int& ApplicationExitCode();

} // namespace brezzet::frame
