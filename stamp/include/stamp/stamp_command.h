// The stamp command: merges the command line into the option list, reads the
// settings and the one moment the stamp shows, walks the list once and writes
// the stamp (date piece, decoration, time piece and the pieces of the
// extensions, in list order).
#pragma once

#include <vector>

#include "lang/lookup.h"
#include "stamp/moment.h"

namespace brezzet::stamp {

using OptionList = std::vector<String>;

void StampCommand();

// Each argument replaces the entry that begins with its key (the bytes before
// its first ":"), or is added at the end when no entry does.
void MergeArguments(OptionList& options, const std::vector<String>& arguments);

// The lowest index whose entry begins with the key; -1 when none does.
int FindOptionByPrefix(const OptionList& options, std::string_view key);

// The option list before the merge, chosen by the first argument: the
// "-default2" column when it begins with "-default2", the ISO 8601 column
// (with a zone piece) when it begins with "-iso", the standard column
// otherwise.
OptionList DefaultOptions(const std::vector<String>& arguments);

// Walks the merged list: usage and "Unknown option" lines go out at once,
// the pieces are built from the moment in the language and returned as the
// stamp.
String WalkOptions(const OptionList& options, const StampMoment& moment, LanguageCode language);

} // namespace brezzet::stamp
