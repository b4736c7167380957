// The command line read into a request, with the surroundings handed in: a
// fixed clock, one file, one zone under a name of the test's own and two
// languages, so that what the request takes from each shows.
#include <gtest/gtest.h>

#include "stamp/option_table.h"
#include "stamp/request.h"

namespace brezzet::stamp {
namespace {

constexpr moment::Instant kClock{1705314605, 0}; // 2024-01-15T10:30:05Z
constexpr std::int64_t kFileSecond = 1700000000; // 2023-11-14T22:13:20Z

const LanguageCode kDeDe = ParseLanguageCode("de-DE");
const LanguageCode kFrFr = ParseLanguageCode("fr-FR");

const Surroundings kFake{
    [] { return kClock; },
    [](const String& path, platform::SystemInstant& modified) {
        if (path != "/known") return false;
        modified.seconds = kFileSecond;
        modified.nanosecond = 5;
        return true;
    },
    [](std::string_view name) -> std::optional<zone::TimeZone> {
        if (name != "Test/Berlin") return std::nullopt;
        return zone::FindTimeZone("Europe/Berlin");
    },
    [](LanguageCode code) { return (code & lang::kLanguageMask) == (kDeDe & lang::kLanguageMask); },
    [] { return kFrFr; },
};

Message Line(const char* message, const char* subject) {
    return {message, subject, true};
}

// A part of the stamp as its option's name (empty for a decoration) and its
// text.
using Part = std::pair<std::string_view, std::string_view>;

std::vector<Part> PartsOf(const Request& request) {
    std::vector<Part> parts;
    for (const pieces::StampPart& part : request.pieces)
        parts.emplace_back(part.piece ? part.piece->option : "", part.text);
    return parts;
}

struct Case {
    std::vector<String> args;
    Mode mode;
    std::vector<Message> messages;
    std::vector<Part> parts;
};

void PrintTo(const Case& c, std::ostream* os) {
    for (const String& a : c.args)
        *os << '[' << a << ']';
}

class Requests : public testing::TestWithParam<Case> {};

TEST_P(Requests, GiveTheModeTheMessagesAndThePieces) {
    const Case& c = GetParam();
    const Request request = ReadRequest(c.args, kFake);
    EXPECT_EQ(request.mode, c.mode);
    EXPECT_EQ(request.messages, c.messages);
    EXPECT_EQ(PartsOf(request), c.parts);
}

const std::vector<Part> kColumn{{"-date:", "%02d%02d%02d"}, {"", "-"}, {"-time:", "%02d%02d%02d"}};
const std::vector<Part> kIsoColumn{
    {"-date:", "%04d-%02d-%02d"}, {"", "T"}, {"-time:", "%02d:%02d:%02d"}, {"-zone:", "%5:s"}};
const Message kUsage{"Usage:\nbrezzet\n-help this screen\n-date:%02d-%02d-%02d where "
                     "format=yyyymmdd\n-time(same as above)\n-decor:string must be inbetween,"
                     "used as decor string between date/time,eg --\n\nEx: brezzet "
                     "-date:%02d%02d%02d -decor:-- -time:%d:%d:%d\n  brezzet -default2",
                     "", false};

INSTANTIATE_TEST_SUITE_P(
    Cases, Requests,
    testing::Values(
        Case{{}, Mode::kStamp, {}, kColumn}, Case{{"-iso", "-utc"}, Mode::kStamp, {}, kIsoColumn},
        Case{{"-decor:", "-frac:.%03d", "-span:%14:s", "-elapsed:%d", "-delta:%d", "-week:%d",
              "-epoch:%lld"},
             Mode::kStamp,
             {},
             {{"-date:", "%02d%02d%02d"},
              {"", ""},
              {"-time:", "%02d%02d%02d"},
              {"-frac:", ".%03d"},
              {"-span:", "%14:s"},
              {"-elapsed:", "%d"},
              {"-delta:", "%d"},
              {"-week:", "%d"},
              {"-epoch:", "%lld"}}},
        // --help and --version as whole arguments, wherever they stand, and
        // nothing else read.
        Case{{"-x", "--version", "-tz:Nowhere"}, Mode::kVersion, {}, {}},
        Case{{"-lines", "--help", "--version"}, Mode::kHelp, {}, {}},
        Case{{"--helpx", "--version:"},
             Mode::kStamp,
             {Line("Unknown option ", "--helpx"), Line("Unknown option ", "--version:")},
             kColumn},
        // The walk's messages in list order, -help's usage among them.
        Case{{"-x", "-help", "-y"},
             Mode::kStamp,
             {Line("Unknown option ", "-x"), kUsage, Line("Unknown option ", "-y")},
             kColumn},
        // The settings' messages first, in list order though read in two
        // passes; then the walk's.
        Case{{"-q", "-at:never", "-tz:Nowhere", "-lang:xx-YY"},
             Mode::kStamp,
             {Line("Invalid moment ", "never"), Line("Unknown time zone ", "Nowhere"),
              Line("Unknown language ", "xx-YY"), Line("Unknown option ", "-q")},
             kColumn},
        // The zone lookup handed in is the only one asked.
        Case{{"-tz:Europe/Berlin", "-from:Test/Berlin"},
             Mode::kStamp,
             {Line("Unknown time zone ", "Europe/Berlin")},
             kColumn},
        Case{{"-file:/nowhere", "-start:eon", "-in:%q"},
             Mode::kStamp,
             {Line("Cannot read file ", "/nowhere"), Line("Invalid start ", "eon"),
              Line("Invalid layout ", "%q")},
             kColumn},
        // A shift that leaves the years 1 to 9999 from the clock's moment, or
        // one that does not read.
        Case{{"-shift:+8000y"}, Mode::kStamp, {Line("Invalid shift ", "+8000y")}, kColumn},
        Case{{"-shift:x"}, Mode::kStamp, {Line("Invalid shift ", "x")}, kColumn},
        Case{{"-at:9999-12-31", "-shift:+1d"},
             Mode::kStamp,
             {Line("Invalid shift ", "+1d")},
             kColumn},
        Case{{"-until:soon", "-since:2024-01-01"},
             Mode::kStamp,
             {Line("Invalid moment ", "soon")},
             kColumn},
        // Of -lines and -convert the later counts.
        Case{{"-lines"}, Mode::kLines, {}, kColumn},
        Case{{"-convert"}, Mode::kConvert, {}, kColumn},
        Case{{"-convert", "-lines"}, Mode::kLines, {}, kColumn},
        Case{{"-lines", "-convert"}, Mode::kConvert, {}, kColumn},
        Case{{"-convertx", "-linesx", "-convert:"}, Mode::kLines, {}, kColumn}));

TEST(Requests, TakeTheSeparatorFromTheLastLinesEntryOfTheMergedList) {
    struct Row {
        std::vector<String> args;
        std::optional<String> separator;
    } rows[] = {
        {{}, std::nullopt},
        {{"-lines"}, " "},
        {{"-lines:"}, ""},
        {{"-lines: | "}, " | "},
        {{"-lines:a:b"}, "a:b"},
        {{"-lines:\t"}, "\t"},
        {{"-linesx"}, " "},   // the name's beginning counts, as for -utc
        {{"-linesx:a"}, " "}, // no colon right after the name
        {{"-lines", "-lines:|"}, "|"},
        {{"-lines:|", "-lines:"}, ""},
        {{"-lines:|", "-linesx"}, " "},     // -linesx begins no entry: both stand, the later counts
        {{"-lines:|", "-l"}, std::nullopt}, // -l replaces it
        {{"-line"}, std::nullopt},
        {{"-Lines"}, std::nullopt},
        {{"x-lines"}, std::nullopt},
    };
    for (const Row& r : rows) {
        const Request request = ReadRequest(r.args, kFake);
        EXPECT_EQ(request.mode == Mode::kLines, r.separator.has_value())
            << testing::PrintToString(r.args);
        if (r.separator) {
            EXPECT_EQ(request.separator, *r.separator) << testing::PrintToString(r.args);
        }
    }
}

// -strict is a switch wherever it stands, its name's beginning enough (as
// for -utc); the messages it stops on are the same as without it.
TEST(Requests, TakeStrictAsASwitchAnywhere) {
    struct Row {
        std::vector<String> args;
        bool strict;
        std::size_t messages;
    } rows[] = {
        {{}, false, 0},
        {{"-strict"}, true, 0},
        {{"-at:bad", "-strict"}, true, 1},
        {{"-strict", "-x", "-lines"}, true, 1},
        {{"-strictx"}, true, 0},
        {{"-stric"}, false, 1},
        {{"--strict"}, false, 1},
    };
    for (const Row& r : rows) {
        const Request request = ReadRequest(r.args, kFake);
        EXPECT_EQ(request.strict, r.strict) << testing::PrintToString(r.args);
        EXPECT_EQ(request.messages.size(), r.messages) << testing::PrintToString(r.args);
    }
}

// What the settings take from the surroundings: the clock, the file's time,
// the zone found and the languages known.
TEST(Requests, ReadTheSettingsInTheSurroundingsHandedIn) {
    {
        const Request r = ReadRequest({}, kFake);
        EXPECT_EQ(r.language, kFrFr); // the current language
        EXPECT_FALSE(r.settings.moment);
        EXPECT_FALSE(r.settings.zone.IsUtc());
        EXPECT_EQ(r.settings.zone.Rules(), nullptr);
    }
    {
        const Request r = ReadRequest({"-lang:de-DE", "-file:/known", "-utc"}, kFake);
        EXPECT_EQ(r.language, kDeDe & lang::kLanguageMask);
        ASSERT_TRUE(r.settings.moment);
        EXPECT_EQ(r.settings.moment->seconds, kFileSecond);
        EXPECT_EQ(r.settings.moment->nanosecond, 5);
        EXPECT_TRUE(r.settings.zone.IsUtc());
    }
    {
        // -at:'s text is read in the zone of a -tz: that stands after it.
        const Request r = ReadRequest({"-at:2024-01-15 10:30:05", "-tz:Test/Berlin"}, kFake);
        ASSERT_NE(r.settings.zone.Rules(), nullptr);
        EXPECT_EQ(r.settings.zone.Rules()->Name(), "Europe/Berlin");
        ASSERT_TRUE(r.settings.moment);
        EXPECT_EQ(r.settings.moment->seconds, kClock.seconds - 3600);
        EXPECT_TRUE(r.messages.empty());
    }
    {
        // A date without its year is read against the handed-in clock (the
        // last March 1 before it); of the two ends, -since: counts as the
        // later.
        const Request r =
            ReadRequest({"-utc", "-until:2020-01-01", "-since:Mar 1 00:00:00"}, kFake);
        ASSERT_TRUE(r.settings.spanEnd);
        EXPECT_TRUE(r.settings.spanEnd->since);
        EXPECT_EQ(r.settings.spanEnd->other.seconds, 1677628800); // 2023-03-01T00:00:00Z
    }
    {
        // A -tz: that names no zone leaves the local zone; -from: none.
        const Request r = ReadRequest({"-utc", "-tz:Nowhere", "-from:Nowhere"}, kFake);
        EXPECT_FALSE(r.settings.zone.IsUtc());
        EXPECT_FALSE(r.settings.from);
        EXPECT_EQ(r.messages.size(), 2u);
    }
}

// The time window: its bounds read in the request's zone against the clock
// handed in, and the requests that are windowed, with the window's own
// messages after the walk's.
TEST(Requests, ReadTheWindowAndWhetherTheRequestIsWindowed) {
    const struct Row {
        std::vector<String> args;
        Mode mode;
        bool windowed;
        std::vector<Message> messages;
    } rows[] = {
        {{"-filter"}, Mode::kFilter, true, {}},
        {{"-convert"}, Mode::kConvert, false, {}},
        {{"-convert", "-sorted"}, Mode::kConvert, true, {}},
        {{"-filter", "-lines"}, Mode::kLines, false, {}},
        {{"-filter", "-x", "-after:nope"},
         Mode::kFilter,
         true,
         {Line("Invalid moment ", "nope"), Line("Unknown option ", "-x")}},
        {{"-sorted"}, Mode::kStamp, true, {Line("Needs -filter or -convert: ", "-sorted")}},
        {{"-lines", "-before:2024-01-15"},
         Mode::kLines,
         true,
         {Line("Needs -filter or -convert: ", "-before:2024-01-15")}},
        {{"-filter", "-since:2024-01-15", "-until:2024-01-16"},
         Mode::kFilter,
         true,
         {Line("The window is -after: and -before:, not ", "-since:2024-01-15"),
          Line("The window is -after: and -before:, not ", "-until:2024-01-16")}},
        {{"-convert", "-until:2024-01-16", "-after:2024-01-15"}, Mode::kConvert, true, {}},
    };
    for (const Row& row : rows) {
        const Request r = ReadRequest(row.args, kFake);
        EXPECT_EQ(r.mode, row.mode) << testing::PrintToString(row.args);
        EXPECT_EQ(r.windowed, row.windowed) << testing::PrintToString(row.args);
        EXPECT_EQ(r.messages, row.messages) << testing::PrintToString(row.args);
    }
    // Bounds without an offset in -from:'s zone, wherever it stands; a date
    // without its year against the clock handed in.
    const Request r = ReadRequest({"-filter", "-after:2024-01-15 10:00", "-before:Jan 15 12:00:00",
                                   "-from:Test/Berlin", "-sorted"},
                                  kFake);
    ASSERT_TRUE(r.window.after && r.window.before);
    EXPECT_EQ(r.window.after->seconds, 1705309200);  // 2024-01-15T09:00:00Z
    EXPECT_EQ(r.window.before->seconds, 1705316400); // 2024-01-15T11:00:00Z
    EXPECT_TRUE(r.window.sorted);
}

// The table's names: none begins another (so an entry has one row at most),
// and every piece row (a whole-stamp one too) names a piece of the piece
// table.
TEST(OptionTable, HasOneRowForEachEntry) {
    for (const OptionRow& row : OptionRows()) {
        for (const OptionRow& other : OptionRows())
            if (&row != &other) {
                EXPECT_FALSE(BeginsWith(other.name, row.name)) << row.name;
            }
        EXPECT_EQ(row.kind == OptionKind::kPiece || row.kind == OptionKind::kWholeStamp,
                  pieces::PieceOf(row.name) != nullptr)
            << row.name;
        const bool read = row.kind == OptionKind::kSetting ||
                          row.kind == OptionKind::kLateSetting || row.kind == OptionKind::kMode ||
                          row.kind == OptionKind::kArgument;
        if (read) {
            EXPECT_NE(row.read, nullptr) << row.name;
        }
        EXPECT_EQ(FindOption(String(row.name) + "x"),
                  row.kind == OptionKind::kArgument ? nullptr : &row)
            << row.name;
    }
}

} // namespace
} // namespace brezzet::stamp
