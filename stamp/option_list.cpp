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

// -iso:3, -iso:6 and -iso:9: the fraction of that many digits, put before
// the zone's entry; none for any other text.
const char* IsoFraction(std::string_view arg) {
    if (arg == "-iso:3") return "-frac:.%03d";
    if (arg == "-iso:6") return "-frac:.%2:06d";
    if (arg == "-iso:9") return "-frac:.%3:09d";
    return nullptr;
}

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

// The fraction's entry put just before the zone's: an earlier fraction's
// entry is taken out first.
void PutFractionBeforeZone(OptionList& options, const char* fraction) {
    if (const int index = FindOptionByPrefix(options, "-frac"); index >= 0)
        options.erase(options.begin() + index);
    const int zone = FindOptionByPrefix(options, "-zone");
    options.insert(zone >= 0 ? options.begin() + zone : options.end(), fraction);
}

void MergeArguments(OptionList& options, const std::vector<String>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        MergeArgument(options, arguments[i]);
        // As the first argument -iso has chosen the column; in a later place
        // its four options are merged where it stands, one after the other,
        // and -iso:N's fraction stands before the zone.
        if (i > 0 && BeginsWith(arguments[i], kIsoOption)) {
            for (const char* option : kIsoColumn)
                MergeArgument(options, option);
            if (const char* fraction = IsoFraction(arguments[i]))
                PutFractionBeforeZone(options, fraction);
        }
    }
}

OptionList DefaultOptions(const std::vector<String>& arguments) {
    if (!arguments.empty() && BeginsWith(arguments[0], kDefault2Option))
        return {"-date:%02d-%02d-%02d", "-decor:--", "-time:%02d:%02d:%02d"};
    if (!arguments.empty() && BeginsWith(arguments[0], kIsoOption)) {
        OptionList column(std::begin(kIsoColumn), std::end(kIsoColumn));
        if (const char* fraction = IsoFraction(arguments[0]))
            PutFractionBeforeZone(column, fraction);
        return column;
    }
    return {"-date:%02d%02d%02d", "-decor:-", "-time:%02d%02d%02d"};
}

} // namespace brezzet::stamp
