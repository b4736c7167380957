// The names of the stamp command's options, and the comparison by which an
// option-list entry matches a name: its first bytes equal the name
// (case-sensitive; an entry shorter than the name never matches).
#pragma once

#include <string_view>

namespace brezzet::stamp {

inline constexpr std::string_view kDefault2Option = "-default2";
inline constexpr std::string_view kHelpOption = "-help";
inline constexpr std::string_view kDateOption = "-date:";
inline constexpr std::string_view kTimeOption = "-time:";
inline constexpr std::string_view kDecorOption = "-decor:";
// Extensions of the command line.
inline constexpr std::string_view kUtcOption = "-utc";
inline constexpr std::string_view kLangOption = "-lang:";
inline constexpr std::string_view kAtOption = "-at:";
inline constexpr std::string_view kFracOption = "-frac:";
inline constexpr std::string_view kZoneOption = "-zone:";
inline constexpr std::string_view kEpochOption = "-epoch:";
inline constexpr std::string_view kWeekOption = "-week:";
inline constexpr std::string_view kIsoOption = "-iso";
inline constexpr std::string_view kFileOption = "-file:";
inline constexpr std::string_view kTzOption = "-tz:";
inline constexpr std::string_view kStartOption = "-start:";
inline constexpr std::string_view kShiftOption = "-shift:";
inline constexpr std::string_view kLinesOption = "-lines";
inline constexpr std::string_view kElapsedOption = "-elapsed:";
inline constexpr std::string_view kDeltaOption = "-delta:";
inline constexpr std::string_view kUntilOption = "-until:";
inline constexpr std::string_view kSinceOption = "-since:";
inline constexpr std::string_view kSpanOption = "-span:";
inline constexpr std::string_view kFromOption = "-from:";
inline constexpr std::string_view kConvertOption = "-convert";
inline constexpr std::string_view kInOption = "-in:";
// Recognised only as whole arguments, wherever they stand.
inline constexpr std::string_view kLongHelpArgument = "--help";
inline constexpr std::string_view kVersionArgument = "--version";

inline bool BeginsWith(std::string_view entry, std::string_view name) {
    return entry.substr(0, name.size()) == name;
}

} // namespace brezzet::stamp
