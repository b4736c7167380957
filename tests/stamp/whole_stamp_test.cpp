// The pieces that are the whole stamp (+FORMAT, -format:) in a request: the
// later that can be written counts, the pieces, decorations and column
// switches the command line gives beside it are left out with a message (a
// column's own entries without one), a pattern .NET refuses is an invalid
// format, and the piece takes -lang:'s language, none without it, whatever
// the current language. And -iso:N's fraction in the merged option list.
#include <gtest/gtest.h>

#include "stamp/option_list.h"
#include "stamp/request.h"

namespace brezzet::stamp {
namespace {

const LanguageCode kDeDe = ParseLanguageCode("de-DE");
const LanguageCode kFrFr = ParseLanguageCode("fr-FR");

const Surroundings kFake{
    [] {
        return moment::Instant{1705314605, 0};
    },
    [](const String&, platform::SystemInstant&) { return false; },
    [](std::string_view) -> std::optional<zone::TimeZone> { return std::nullopt; },
    [](LanguageCode code) { return (code & lang::kLanguageMask) == (kDeDe & lang::kLanguageMask); },
    [] { return kFrFr; },
};

Message Line(const String& message, const char* subject) {
    return {message, subject, true};
}

struct Case {
    std::vector<String> args;
    std::vector<Message> messages;
    // The one part of the stamp: its option's name and its text.
    std::string_view option;
    std::string_view text;
};

void PrintTo(const Case& c, std::ostream* os) {
    for (const String& a : c.args)
        *os << '[' << a << ']';
}

class WholeStamp : public testing::TestWithParam<Case> {};

TEST_P(WholeStamp, IsTheOnePartWithTheMessagesOfWhatIsLeftOut) {
    const Case& c = GetParam();
    const Request request = ReadRequest(c.args, kFake);
    EXPECT_EQ(request.messages, c.messages);
    ASSERT_EQ(request.pieces.size(), 1u);
    ASSERT_NE(request.pieces[0].piece, nullptr);
    EXPECT_EQ(request.pieces[0].piece->option, c.option);
    EXPECT_EQ(request.pieces[0].text, c.text);
    EXPECT_TRUE(pieces::WritesWhole(request.pieces));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeStamp,
    testing::Values(
        Case{{"+%F"}, {}, "+", "%F"}, Case{{"+"}, {}, "+", ""},
        Case{{"-format:yyyy"}, {}, "-format:", "yyyy"},
        Case{{"-date:%d", "+%F"}, {Line("Cannot combine -date:%d with ", "+%F")}, "+", "%F"},
        Case{{"+%F", "-decor:x", "-time:"},
             {Line("Cannot combine -decor:x with ", "+%F"),
              Line("Cannot combine -time: with ", "+%F")},
             "+",
             "%F"},
        // the columns' own entries go without a message, their switches with one
        Case{{"-iso", "+%T"}, {Line("Cannot combine -iso with ", "+%T")}, "+", "%T"},
        Case{{"+%T", "-iso:3"}, {Line("Cannot combine -iso:3 with ", "+%T")}, "+", "%T"},
        Case{{"-default2", "-format:o"},
             {Line("Cannot combine -default2 with ", "-format:o")},
             "-format:",
             "o"},
        Case{{"-frac:%d", "-zone:%s", "-format:o"},
             {Line("Cannot combine -frac:%d with ", "-format:o"),
              Line("Cannot combine -zone:%s with ", "-format:o")},
             "-format:",
             "o"},
        // of two the later that can be written counts
        Case{{"+%F", "+%T"}, {}, "+", "%T"}, Case{{"+%F", "-format:o"}, {}, "-format:", "o"},
        Case{{"-format:o", "+%F"}, {}, "+", "%F"},
        Case{{"+%F", "-format:x"}, {Line("Invalid format ", "x")}, "+", "%F"},
        // one key: the later -format: takes the earlier's entry in the merge
        Case{{"-format:%%", "-format:o"}, {}, "-format:", "o"},
        // the other messages stay where they stand
        Case{{"-x", "+%F", "-utc"}, {Line("Unknown option ", "-x")}, "+", "%F"}));

TEST(WholeStamp, TakesTheLanguageOfLangAndNoneWithout) {
    EXPECT_EQ(ReadRequest({"+%B"}, kFake).pieces[0].ownLanguage, 0);
    EXPECT_EQ(ReadRequest({"-lang:de-DE", "+%B"}, kFake).pieces[0].ownLanguage,
              kDeDe & lang::kLanguageMask);
    EXPECT_EQ(ReadRequest({"-format:MMMM", "-lang:de-DE"}, kFake).pieces[0].ownLanguage,
              kDeDe & lang::kLanguageMask);
}

// A refused pattern is as if it were not there: the pieces stay, without a
// message for them.
TEST(WholeStamp, RefusedLeavesThePiecesAsTheyAre) {
    const Request request = ReadRequest({"-format:x", "-date:%d"}, kFake);
    EXPECT_EQ(request.messages, std::vector<Message>{Line("Invalid format ", "x")});
    ASSERT_EQ(request.pieces.size(), 3u);
    EXPECT_EQ(request.pieces[0].text, "%d");
    EXPECT_FALSE(pieces::WritesWhole(request.pieces));
}

struct IsoCase {
    std::vector<String> args;
    OptionList options;
};

void PrintTo(const IsoCase& c, std::ostream* os) {
    for (const String& a : c.args)
        *os << '[' << a << ']';
}

class IsoFraction : public testing::TestWithParam<IsoCase> {};

TEST_P(IsoFraction, StandsBeforeTheZone) {
    OptionList options = DefaultOptions(GetParam().args);
    MergeArguments(options, GetParam().args);
    EXPECT_EQ(options, GetParam().options);
}

const char* const kDate = "-date:%04d-%02d-%02d";
const char* const kTime = "-time:%02d:%02d:%02d";
const char* const kZone = "-zone:%5:s";

INSTANTIATE_TEST_SUITE_P(
    Cases, IsoFraction,
    testing::Values(
        IsoCase{{"-iso:3"}, {kDate, "-decor:T", kTime, "-frac:.%03d", kZone, "-iso:3"}},
        IsoCase{{"-x", "-iso:6"},
                {kDate, "-decor:T", kTime, "-x", "-iso:6", "-frac:.%2:06d", kZone}},
        IsoCase{{"-zone:z", "-iso:9"},
                {kDate, "-decor:T", kTime, "-frac:.%3:09d", kZone, "-iso:9"}},
        // an earlier fraction is taken out, a later one takes its place
        IsoCase{{"-frac:!", "-iso:3"}, {kDate, "-decor:T", kTime, "-iso:3", "-frac:.%03d", kZone}},
        IsoCase{{"-x", "-iso:3", "-frac:!"},
                {kDate, "-decor:T", kTime, "-x", "-iso:3", "-frac:!", kZone}},
        IsoCase{{"-iso:9", "-iso:3"}, {kDate, "-decor:T", kTime, "-frac:.%03d", kZone, "-iso:3"}},
        // any other text after -iso reads as -iso
        IsoCase{{"-iso:4"}, {kDate, "-decor:T", kTime, kZone, "-iso:4"}},
        IsoCase{{"-x", "-iso:3x"}, {kDate, "-decor:T", kTime, "-x", "-iso:3x", kZone}}));

} // namespace
} // namespace brezzet::stamp
