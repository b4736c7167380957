// The stamp command: merges the command line into the option list, reads the
// settings and the one moment the stamp shows, walks the list once and writes
// the stamp (date piece, decoration, time piece and the pieces of the
// extensions, in list order); under -lines, a stamp before every line of
// standard input.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lang/lookup.h"
#include "moment/moment.h"
#include "pieces/stamp_layout.h"
#include "stamp/settings.h"

namespace brezzet::stamp {

using OptionList = std::vector<String>;

void StampCommand();

// Each argument replaces the entry that begins with its key (the bytes before
// its first ":"), or is added at the end when no entry does. An argument
// after the first that begins with "-iso" is merged, then the four options of
// the ISO 8601 column, in turn, as if they stood there.
void MergeArguments(OptionList& options, const std::vector<String>& arguments);

// The lowest index whose entry begins with the key; -1 when none does.
int FindOptionByPrefix(const OptionList& options, std::string_view key);

// The option list before the merge, chosen by the first argument: the
// "-default2" column when it begins with "-default2", the ISO 8601 column
// (with a zone piece) when it begins with "-iso", the standard column
// otherwise.
OptionList DefaultOptions(const std::vector<String>& arguments);

using pieces::StampLayout;

// Walks the merged list: usage and "Unknown option" lines go out at once, and
// the stamp's parts are returned in list order.
StampLayout WalkOptions(const OptionList& options);

// The single stamp of the merged list and its settings for one reading of
// the clock, sinceStart nanoseconds after the program started: the walk's
// lines go out at once, and the stamp is returned.
String StampAt(const OptionList& options, const StampSettings& settings, LanguageCode language,
               moment::Instant clockReading, std::int64_t sinceStart);

} // namespace brezzet::stamp
