// How the command line is merged into the option list.
#include <gtest/gtest.h>

#include "stamp/stamp_command.h"

namespace stamp {
namespace {

struct Case {
    std::vector<String> args;
    OptionList expected;
};

const String kDate = "-date:%02d%02d%02d", kDecor = "-decor:-", kTime = "-time:%02d%02d%02d";

void PrintTo(const Case& c, std::ostream* os) {
    for (const String& a : c.args)
        *os << '[' << a << ']';
}

class Merge : public testing::TestWithParam<Case> {};

TEST_P(Merge, GivesTheOptionList) {
    const Case& c = GetParam();
    OptionList options = DefaultOptions(c.args);
    MergeArguments(options, c.args);
    EXPECT_EQ(options, c.expected);
}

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

TEST(FindOptionByPrefix, EmptyKeyMatchesTheFirstEntry) {
    EXPECT_EQ(FindOptionByPrefix({"a", "b"}, ""), 0);
    EXPECT_EQ(FindOptionByPrefix({}, ""), -1);
    EXPECT_EQ(FindOptionByPrefix({"-date:", "-decor:"}, "-dec"), 1);
    EXPECT_EQ(FindOptionByPrefix({"-da"}, "-date"), -1);
}

} // namespace
} // namespace stamp
