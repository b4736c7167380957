#include "stamp/stamp_command.h"

#include <algorithm>

#include "frame/application.h"
#include "frame/console.h"
#include "message_line.h"
#include "option_names.h"
#include "platform/platform.h"
#include "stamp/convert.h"
#include "stamp/lines.h"
#include "stamp/settings.h"
#include "stamp/stamp_span.h"
#include "usage.h"

namespace brezzet::stamp {

namespace {

enum class Action { kPass, kUsage, kPiece, kDecor };

struct Prefix {
    std::string_view name;
    Action action;
};

// The walk takes the first prefix an entry begins with; an entry that begins
// with none is unknown. The settings (-utc, -tz:, -lang:, -at:, -file:,
// -start:, -shift:, -lines, -until:, -since:, -from:, -in:, -convert) and
// the columns' switches are read before the walk and passed over in it.
constexpr Prefix kPrefixes[] = {
    {kDefault2Option, Action::kPass}, {kHelpOption, Action::kUsage},  {kDateOption, Action::kPiece},
    {kTimeOption, Action::kPiece},    {kDecorOption, Action::kDecor}, {kUtcOption, Action::kPass},
    {kLangOption, Action::kPass},     {kAtOption, Action::kPass},     {kFracOption, Action::kPiece},
    {kZoneOption, Action::kPiece},    {kEpochOption, Action::kPiece}, {kWeekOption, Action::kPiece},
    {kIsoOption, Action::kPass},      {kFileOption, Action::kPass},   {kTzOption, Action::kPass},
    {kStartOption, Action::kPass},    {kShiftOption, Action::kPass},  {kLinesOption, Action::kPass},
    {kElapsedOption, Action::kPiece}, {kDeltaOption, Action::kPiece}, {kUntilOption, Action::kPass},
    {kSinceOption, Action::kPass},    {kSpanOption, Action::kPiece},  {kFromOption, Action::kPass},
    {kConvertOption, Action::kPass},  {kInOption, Action::kPass},
};

const Prefix* FindPrefix(std::string_view entry) {
    for (const Prefix& prefix : kPrefixes)
        if (BeginsWith(entry, prefix.name)) return &prefix;
    return nullptr;
}

bool HasArgument(const std::vector<String>& arguments, std::string_view name) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

// The ISO 8601 column, and the four options that -iso stands for in a later
// place.
constexpr const char* kIsoColumn[] = {"-date:%04d-%02d-%02d", "-decor:T", "-time:%02d:%02d:%02d",
                                      "-zone:%5:s"};

void MergeArgument(OptionList& options, const String& arg) {
    std::string_view key(arg);
    key = key.substr(0, key.find(':'));
    int index = FindOptionByPrefix(options, key);
    if (index >= 0)
        options[std::size_t(index)] = arg;
    else
        options.push_back(arg);
}

} // namespace

int FindOptionByPrefix(const OptionList& options, std::string_view key) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (BeginsWith(options[i], key)) return int(i);
    return -1;
}

void MergeArguments(OptionList& options, const std::vector<String>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        MergeArgument(options, arguments[i]);
        // As the first argument -iso has chosen the column; in a later place
        // its four options are merged where it stands, one after the other.
        if (i > 0 && BeginsWith(arguments[i], kIsoOption))
            for (const char* option : kIsoColumn)
                MergeArgument(options, option);
    }
}

OptionList DefaultOptions(const std::vector<String>& arguments) {
    if (!arguments.empty() && BeginsWith(arguments[0], kDefault2Option))
        return {"-date:%02d-%02d-%02d", "-decor:--", "-time:%02d:%02d:%02d"};
    if (!arguments.empty() && BeginsWith(arguments[0], kIsoOption))
        return OptionList(std::begin(kIsoColumn), std::end(kIsoColumn));
    return {"-date:%02d%02d%02d", "-decor:-", "-time:%02d%02d%02d"};
}

StampLayout WalkOptions(const OptionList& options) {
    StampLayout layout;
    for (const String& entry : options) {
        const Prefix* prefix = FindPrefix(entry);
        if (!prefix) {
            WriteMessageLine("Unknown option ", entry);
            continue;
        }
        const std::string_view text = std::string_view(entry).substr(prefix->name.size());
        switch (prefix->action) {
        case Action::kPass: break;
        case Action::kUsage: PrintUsage(); break;
        case Action::kPiece: layout.push_back({pieces::PieceOf(prefix->name), text}); break;
        case Action::kDecor: layout.push_back({nullptr, text}); break;
        }
    }
    return layout;
}

String StampAt(const OptionList& options, const StampSettings& settings, LanguageCode language,
               moment::Instant clockReading, std::int64_t sinceStart) {
    const moment::ZonedMoment moment = StampMomentOf(settings, clockReading);
    const StampLayout layout = WalkOptions(options);
    pieces::StampDurations durations{sinceStart, sinceStart};
    if (pieces::Needs(layout, pieces::PieceNeeds::kSpan))
        durations.span = StampSpanOf(settings, moment, clockReading);
    return pieces::BuildStamp(layout, moment, language, durations);
}

void StampCommand() {
    const std::int64_t start = platform::ReadMonotonicClock();
    const std::vector<String>& arguments = frame::CommandLineArgs();
    if (HasArgument(arguments, kLongHelpArgument)) return PrintHelp();
    if (HasArgument(arguments, kVersionArgument)) return PrintVersion();
    OptionList options = DefaultOptions(arguments);
    MergeArguments(options, arguments);
    StampSettings settings = ReadSettings(options);
    LanguageCode language = settings.language ? settings.language : CurrentLanguage();
    if (ChoosesConvert(options)) return ConvertLines(WalkOptions(options), settings, language);
    if (std::optional<String> separator = ReadLineSeparator(options))
        return StampLines(WalkOptions(options), settings, language, *separator, start);
    const moment::Instant clock = moment::ReadClock();
    const std::int64_t sinceStart = platform::ReadMonotonicClock() - start;
    frame::ConsoleOutput().PutString(StampAt(options, settings, language, clock, sinceStart));
}

} // namespace brezzet::stamp
