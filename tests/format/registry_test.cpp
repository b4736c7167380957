// The registry keeps every key findable and the first handler of each key
// through its growth, whatever the ids' lengths.
#include <gtest/gtest.h>

#include <string>

#include <brezzet/format.h>

#include "format/registry.h"

namespace brezzet::format {
namespace {

String First(const FormatRequest&) {
    return "first";
}
String Second(const FormatRequest&) {
    return "second";
}

TEST(Registry, ManyKeysSurviveGrowthWithTheFirstHandler) {
    constexpr ValueType kType = ValueType(97); // no value type uses it
    // Enough keys to grow the table more than once; ids of every length
    // from one letter to a long one, and the empty id.
    std::vector<std::string> ids = {""};
    for (int i = 0; i < 1500; ++i)
        ids.push_back(std::string(std::size_t(1 + i % 40), char('a' + i % 26)) + std::to_string(i));
    for (const std::string& id : ids)
        AddFormatHandler(kType, id.c_str(), First);
    for (const std::string& id : ids)
        AddFormatHandler(kType, id.c_str(), Second);
    for (const std::string& id : ids)
        EXPECT_EQ(FindHandler(id, kType)->params.program, First) << "'" << id << "'";
    EXPECT_EQ(FindHandler("a0", kType + 1), nullptr);
    EXPECT_EQ(FindHandler("a", kType), nullptr);
    // The standard entries are still there after the growth.
    EXPECT_NE(FindHandler("d", kIntType), nullptr);
    EXPECT_EQ(FormatValues("%02d", Value(7)), "07");
}

// The standard table is in place before any handler is added or looked up,
// so a program's own handler for a standard key never replaces it. (Each
// test runs in a process of its own, so this is the registry's first use.)
TEST(Registry, StandardEntriesComeBeforeAProgramsOwn) {
    EXPECT_NE(FindHandler("Month", kIntType), nullptr);
    AddFormatHandler(kIntType, "d", Second);
    AddFormatHandler(kStringType, "s", Second);
    EXPECT_EQ(FormatValues("%d|%5d|%s", Value(5), Value(5), Value(String("x"))), "5|    5|x");
}

// Lookups go (id, type), then (id, kAnyValueType): a program's handler for
// ("vt", int) serves int arguments before the standard ("vt", any) does, and
// the other types still reach the standard one.
TEST(Registry, TheArgumentsOwnTypeComesBeforeAnyType) {
    AddFormatHandler(kIntType, "vt", Second);
    EXPECT_EQ(FormatValues("%vt|%vt", Value(5), Value(2.5)), "second|2.5");
}

} // namespace
} // namespace brezzet::format
