#include "stamp/stamp_command.h"

#include "format/format.h"
#include "frame/application.h"
#include "frame/console.h"
#include "platform/platform.h"

namespace stamp {

namespace {

bool BeginsWith(std::string_view entry, std::string_view prefix) {
    return entry.substr(0, prefix.size()) == prefix;
}

String FormatPiece(const String& entry, std::size_t nameLength, int a, int b, int c) {
    return format::FormatValues(entry.c_str() + nameLength, format::Value(a), format::Value(b),
                                format::Value(c));
}

} // namespace

format::Date ReadLocalDate() {
    platform::ClockReading r = platform::ReadLocalClock();
    return format::MakeDate(r.year, r.month, r.day);
}

format::Time ReadLocalTime() {
    platform::ClockReading r = platform::ReadLocalClock();
    return format::MakeTime(r.year, r.month, r.day, r.hour, r.minute, r.second);
}

int FindOptionByPrefix(const OptionList& options, std::string_view key) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (BeginsWith(options[i], key)) return int(i);
    return -1;
}

void MergeArguments(OptionList& options, const std::vector<String>& arguments) {
    for (const String& arg : arguments) {
        std::string_view key(arg);
        key = key.substr(0, key.find(':'));
        int index = FindOptionByPrefix(options, key);
        if (index >= 0)
            options[std::size_t(index)] = arg;
        else
            options.push_back(arg);
    }
}

OptionList DefaultOptions(const std::vector<String>& arguments) {
    if (!arguments.empty() && BeginsWith(arguments[0], "-default2"))
        return {"-date:%02d-%02d-%02d", "-decor:--", "-time:%02d:%02d:%02d"};
    return {"-date:%02d%02d%02d", "-decor:-", "-time:%02d%02d%02d"};
}

void PrintUsage() {
    frame::Stream& out = frame::ConsoleOutput();
    out.PutText("Usage:\nbrezzet\n-help this screen\n-date:%02d-%02d-%02d where format=yyyymmdd\n"
                "-time(same as above)\n-decor:string must be inbetween,used as decor string "
                "between date/time,eg --\n");
    out.PutText("\nEx: brezzet -date:%02d%02d%02d -decor:-- -time:%d:%d:%d\n  brezzet -default2");
}

String WalkOptions(const OptionList& options) {
    String stamp;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const String& entry = options[i];
        if (BeginsWith(entry, "-default2")) {
            // passed over
        } else if (BeginsWith(entry, "-help")) {
            PrintUsage();
        } else if (BeginsWith(entry, "-date:")) {
            format::Date d = ReadLocalDate();
            stamp += FormatPiece(entry, 6, d.year, d.month, d.day);
        } else if (BeginsWith(entry, "-time:")) {
            format::Time t = ReadLocalTime();
            stamp += FormatPiece(entry, 6, t.hour, t.minute, t.second);
        } else if (BeginsWith(entry, "-decor:")) {
            stamp.append(entry, 7);
        } else {
            frame::Stream& out = frame::ConsoleOutput();
            out.PutText("Unknown option ");
            out.PutString(entry);
            out.PutText("\n");
        }
    }
    return stamp;
}

void StampCommand() {
    const std::vector<String>& arguments = frame::CommandLineArgs();
    OptionList options = DefaultOptions(arguments);
    MergeArguments(options, arguments);
    frame::ConsoleOutput().PutString(WalkOptions(options));
}

} // namespace stamp
