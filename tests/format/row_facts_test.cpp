// The standard row behind a directive's id, as the tree's readers of written
// texts ask for it: the letters the row takes (those the engine takes, with
// its back-off), the kind of text it writes, its name and letter case.
#include <gtest/gtest.h>

#include <brezzet/format.h>

#include "format/row_facts.h"

namespace brezzet::format {
namespace {

struct RowCase {
    const char* id;
    int type;
    const char* rowId;
    RowKind kind;
    NameKind name = NameKind::kDay;
    LetterCase letterCase = LetterCase::kAsIs;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << '"' << c.id << "\" of type " << c.type;
}

class StandardRow : public testing::TestWithParam<RowCase> {};

TEST_P(StandardRow, IsTheRowTheEngineRuns) {
    const RowCase& c = GetParam();
    const std::optional<RowFacts> row = StandardRowFor(c.id, c.type);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->id, c.rowId);
    EXPECT_EQ(row->kind, c.kind);
    if (c.kind == RowKind::kCalendarName) {
        EXPECT_EQ(row->name, c.name);
    }
    if (c.kind == RowKind::kCalendarName || c.kind == RowKind::kRoman ||
        c.kind == RowKind::kAlpha) {
        EXPECT_EQ(row->letterCase, c.letterCase);
    }
    // The engine takes as many letters: the rest of the id, set off by a
    // backquote after the row's id, reads as the same text.
    if (c.type == kIntType) {
        const Value three(3);
        const Value* arguments[] = {&three};
        const std::string_view id = c.id;
        const String whole = "%" + String(id);
        const String split = "%" + String(row->id) + "`" + String(id.substr(row->id.size()));
        EXPECT_EQ(FormatValues(kEnUs, whole.c_str(), arguments, 1),
                  FormatValues(kEnUs, split.c_str(), arguments, 1));
    }
}

constexpr RowKind kOther = RowKind::kOther, kDecimal = RowKind::kDecimal,
                  kName = RowKind::kCalendarName;
constexpr LetterCase kAsIs = LetterCase::kAsIs, kUpper = LetterCase::kUpper,
                     kLower = LetterCase::kLower;

INSTANTIATE_TEST_SUITE_P(
    Ids, StandardRow,
    testing::Values(
        // the decimal conversions, and the other printf rows
        RowCase{"d", kIntType, "d", kDecimal}, RowCase{"i", kIntType, "i", kDecimal},
        RowCase{"dx", kIntType, "d", kDecimal}, RowCase{"ie", kIntType, "i", kDecimal},
        RowCase{"x", kIntType, "x", kOther}, RowCase{"ld", kIntType, "ld", kOther},
        RowCase{"lld", kIntType, "lld", kOther}, RowCase{"e", kIntType, "e", kOther},
        // names, the longest prefix with a row taken
        RowCase{"Month", kIntType, "Month", kName, NameKind::kMonth, kAsIs},
        RowCase{"MONTHLY", kIntType, "MONTH", kName, NameKind::kMonth, kUpper},
        RowCase{"Mont", kIntType, "Mon", kName, NameKind::kShortMonth, kAsIs},
        RowCase{"monday", kIntType, "mon", kName, NameKind::kShortMonth, kLower},
        RowCase{"DAY", kIntType, "DAY", kName, NameKind::kDay, kUpper},
        RowCase{"dyx", kIntType, "dy", kName, NameKind::kShortDay, kLower},
        RowCase{"Dy", kIntType, "Dy", kName, NameKind::kShortDay, kAsIs},
        // the twelve-hour clock, numerals and the choice of a text
        RowCase{"tw", kIntType, "tw", RowKind::kTwelveHour},
        RowCase{"Rx", kIntType, "R", RowKind::kRoman, NameKind::kDay, kUpper},
        RowCase{"r", kIntType, "r", RowKind::kRoman, NameKind::kDay, kLower},
        RowCase{"A", kIntType, "A", RowKind::kAlpha, NameKind::kDay, kUpper},
        RowCase{"ab", kIntType, "a", RowKind::kAlpha, NameKind::kDay, kLower},
        RowCase{"s", kIntType, "s", RowKind::kChoice},
        // back to the rows of every type, or the empty id
        RowCase{"vt", kIntType, "vt", kOther}, RowCase{"D", kIntType, "", kOther},
        RowCase{"zz", kIntType, "", kOther}, RowCase{"", kIntType, "", kOther},
        // the same ids under other types
        RowCase{"s", kStringType, "s", kOther}, RowCase{"Month", kStringType, "", kOther},
        RowCase{"d", kDoubleType, "d", kDecimal}));

} // namespace
} // namespace brezzet::format
