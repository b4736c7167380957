#include "stamp/option_list.h"

#include <iterator>

namespace brezzet::stamp {

namespace {

constexpr std::string_view kIsoOption = "-iso";
constexpr std::string_view kDefault2Option = "-default2";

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

} // namespace brezzet::stamp
