// The stamp command: merges the command line into the option list, walks it
// once and writes the stamp (date piece, decoration, time piece).
#pragma once

#include <vector>

#include "format/value.h"

namespace stamp {

using OptionList = std::vector<String>;

void StampCommand();

// Each argument replaces the entry that begins with its key (the bytes before
// its first ":"), or is added at the end when no entry does.
void MergeArguments(OptionList& options, const std::vector<String>& arguments);

// The lowest index whose entry begins with the key; -1 when none does.
int FindOptionByPrefix(const OptionList& options, std::string_view key);

// The option list before the merge: the "-default2" column when the first
// argument begins with "-default2", the standard column otherwise.
OptionList DefaultOptions(const std::vector<String>& arguments);

// Walks the merged list: usage and "Unknown option" lines go out at once,
// the pieces are collected and returned as the stamp.
String WalkOptions(const OptionList& options);

void PrintUsage();

format::Date ReadLocalDate();
format::Time ReadLocalTime();

} // namespace stamp
