// The option list: the command line merged into the default column, one
// entry for each key, in the order the entries first stood.
#pragma once

#include <string_view>
#include <vector>

#include <brezzet/string.h>

namespace brezzet::stamp {

using OptionList = std::vector<String>;

// Whether the entry begins with the name: an option-list entry matches an
// option's name when its first bytes equal the name (case-sensitive; an
// entry shorter than the name never matches).
inline bool BeginsWith(std::string_view entry, std::string_view name) {
    return entry.substr(0, name.size()) == name;
}

// Each argument replaces the entry that begins with its key (the bytes before
// its first ":"), or is added at the end when no entry does. An argument
// after the first that begins with "-iso" is merged, then the four options of
// the ISO 8601 column, in turn, as if they stood there; for "-iso:3",
// "-iso:6" and "-iso:9" then a fraction of that many digits, put before the
// zone's entry (an earlier fraction's entry taken out).
void MergeArguments(OptionList& options, const std::vector<String>& arguments);

// The lowest index whose entry begins with the key; -1 when none does.
int FindOptionByPrefix(const OptionList& options, std::string_view key);

// The option list before the merge, chosen by the first argument: the
// "-default2" column when it begins with "-default2", the ISO 8601 column
// (with a zone piece) when it begins with "-iso" (with the fraction before
// the zone for "-iso:3", "-iso:6" and "-iso:9"), the standard column
// otherwise.
OptionList DefaultOptions(const std::vector<String>& arguments);

} // namespace brezzet::stamp
