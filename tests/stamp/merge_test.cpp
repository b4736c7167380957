// How the command line is merged into the option list.
#include <gtest/gtest.h>

#include "stamp/option_list.h"

namespace brezzet::stamp {
namespace {

// The expected list is compared entry by entry, so the place of an option counts as much as its
// text.
struct Case {
    std::vector<String> args;
    OptionList expected;
};

const String kDate = "-date:%02d%02d%02d", kDecor = "-decor:-", kTime = "-time:%02d%02d%02d";

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// The brackets make an empty argument visible as [].
void PrintTo(const Case& c, std::ostream* os) {
    for (const String& a : c.args)
        *os << '[' << a << ']';
}

class Merge : public testing::TestWithParam<Case> {};

TEST_P(Merge, GivesTheOptionList) {
    const Case& c = GetParam();
    // The defaults depend on the arguments too: "-default2" in first place selects the other
    // formats, while after "-x" it is merely appended. They must therefore be made before the
    // merge, from the same arguments.
    OptionList options = DefaultOptions(c.args);
    MergeArguments(options, c.args);
    EXPECT_EQ(options, c.expected);
}

// The text before an argument's first colon is the key, and the first entry that begins with it is
// replaced in place. "-d" thus hits the date and not the decor, and ":x", whose key is empty, hits
// the first entry. After "-d" has replaced the date, "-date:%d" finds no entry that begins with
// "-date" and goes to the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    testing::Values(Case{{}, {kDate, kDecor, kTime}},
                    Case{
                        {"-default2"},
                        {"-date:%02d-%02d-%02d", "-decor:--", "-time:%02d:%02d:%02d", "-default2"}},
                    Case{{"-x", "-default2"}, {kDate, kDecor, kTime, "-x", "-default2"}},
                    Case{{"-date:A", "-date:B"}, {"-date:B", kDecor, kTime}},
                    Case{{"-time:"}, {kDate, kDecor, "-time:"}},
                    Case{{"-d"}, {"-d", kDecor, kTime}}, Case{{"-"}, {"-", kDecor, kTime}},
                    Case{{"-date"}, {"-date", kDecor, kTime}}, Case{{":x"}, {":x", kDecor, kTime}},
                    Case{{""}, {"", kDecor, kTime}},
                    Case{{"-d", "-date:%d"}, {"-d", kDecor, kTime, "-date:%d"}},
                    Case{{"-help", "-decor:_"}, {kDate, "-decor:_", kTime, "-help"}},
                    Case{{"-t:1:2"}, {kDate, kDecor, "-t:1:2"}}));

// The extensions' names follow the same rule: a later one replaces an earlier
// one, and a name's beginning replaces the entry it begins.
const String kIsoDate = "-date:%04d-%02d-%02d", kIsoDecor = "-decor:T",
             kIsoTime = "-time:%02d:%02d:%02d", kIsoZone = "-zone:%5:s";

// In "-iso", "-d", "-iso" the first one sets the defaults and "-d" replaces the date. The second
// replaces the "-iso" entry and merges its four options: its date finds only "-d", which doesn't
// begin with "-date", and is appended, while the other three are replaced where they stand.
INSTANTIATE_TEST_SUITE_P(
    Extensions, Merge,
    testing::Values(
        Case{{"-iso"}, {kIsoDate, kIsoDecor, kIsoTime, kIsoZone, "-iso"}},
        Case{{"-iso", "-utc"}, {kIsoDate, kIsoDecor, kIsoTime, kIsoZone, "-iso", "-utc"}},
        Case{{"-iso", "-zone:%4:s"}, {kIsoDate, kIsoDecor, kIsoTime, "-zone:%4:s", "-iso"}},
        Case{{"-iso", "-z"}, {kIsoDate, kIsoDecor, kIsoTime, "-z", "-iso"}},
        Case{{"-isox", "-i"}, {kIsoDate, kIsoDecor, kIsoTime, kIsoZone, "-i"}},
        // a later -iso: its four options merged where it stands, in turn
        Case{{"-x", "-iso"}, {kIsoDate, kIsoDecor, kIsoTime, "-x", "-iso", kIsoZone}},
        Case{{"-default2", "-iso"}, {kIsoDate, kIsoDecor, kIsoTime, "-default2", "-iso", kIsoZone}},
        Case{{"-tz:Asia/Tokyo", "-iso", "-date:%d"},
             {"-date:%d", kIsoDecor, kIsoTime, "-tz:Asia/Tokyo", "-iso", kIsoZone}},
        Case{{"-date:%d", "-zone:%4:s", "-isox"},
             {kIsoDate, kIsoDecor, kIsoTime, "-zone:%5:s", "-isox"}},
        Case{{"-iso", "-d", "-iso"}, {"-d", kIsoDecor, kIsoTime, kIsoZone, "-iso", kIsoDate}},
        Case{{"-x", "-iso", "-i"}, {kIsoDate, kIsoDecor, kIsoTime, "-x", "-i", kIsoZone}},
        Case{{"-lang:de-DE", "-lang:cs-CZ"}, {kDate, kDecor, kTime, "-lang:cs-CZ"}},
        Case{{"-lang", "-lang:de-DE"}, {kDate, kDecor, kTime, "-lang:de-DE"}},
        Case{{"-lang:de-DE", "-l"}, {kDate, kDecor, kTime, "-l"}},
        Case{{"-utc", "-u"}, {kDate, kDecor, kTime, "-u"}},
        Case{{"-utc", "-utc"}, {kDate, kDecor, kTime, "-utc"}},
        Case{{"-at:2024-01-15T10:30:05", "-a"}, {kDate, kDecor, kTime, "-a"}},
        Case{{"-at:x", "-at:2024-01-15 10:30:05"},
             {kDate, kDecor, kTime, "-at:2024-01-15 10:30:05"}},
        Case{{"-frac:%d", "-frac:%03d"}, {kDate, kDecor, kTime, "-frac:%03d"}},
        Case{{"-epoch:%lld", "-e"}, {kDate, kDecor, kTime, "-e"}},
        Case{{"-week:%d", "-w"}, {kDate, kDecor, kTime, "-w"}},
        Case{{"-zone:%s", "-d"}, {"-d", kDecor, kTime, "-zone:%s"}},
        // why --help and --version count wherever they stand, before the merge
        Case{{"--help", "--h"}, {kDate, kDecor, kTime, "--h"}}));

// The entry has to begin with the key, not the key with the entry, so "-da" is no match for
// "-date". An empty key begins any entry and gives index 0, but an empty list still gives -1.
TEST(FindOptionByPrefix, EmptyKeyMatchesTheFirstEntry) {
    EXPECT_EQ(FindOptionByPrefix({"a", "b"}, ""), 0);
    EXPECT_EQ(FindOptionByPrefix({}, ""), -1);
    EXPECT_EQ(FindOptionByPrefix({"-date:", "-decor:"}, "-dec"), 1);
    EXPECT_EQ(FindOptionByPrefix({"-da"}, "-date"), -1);
}

} // namespace
} // namespace brezzet::stamp
