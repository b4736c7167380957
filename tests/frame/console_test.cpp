// The console stream's byte rules, observed through a fake sink that records
// every write separately.
#include <gtest/gtest.h>

#include <vector>

#include "frame/console.h"

namespace brezzet::frame {
namespace {

std::vector<String> g_writes;
unsigned g_codePage = 65001;

void RecordWrite(const char* bytes, std::size_t count) {
    g_writes.emplace_back(bytes, count);
}
unsigned CurrentCodePage() {
    return g_codePage;
}

class ConsoleStream : public testing::Test {
  protected:
    void SetUp() override {
        g_writes.clear();
        g_codePage = 65001;
    }
    String Joined() const {
        String all;
        for (const String& w : g_writes)
            all += w;
        return all;
    }
    CoutStream stream{ConsoleSink{RecordWrite, CurrentCodePage}};
};

TEST_F(ConsoleStream, LineEndsBecomeCrLfAndCrIsDropped) {
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"a\nb", "a\r\nb"}, {"\r\n", "\r\n"}, {"x\ry", "xy"}, {"\n\n", "\r\n\r\n"}, {"\r", ""},
    };
    for (const Row& r : rows) {
        g_writes.clear();
        stream.PutText(r.in);
        EXPECT_EQ(Joined(), r.out) << r.in;
    }
}

TEST_F(ConsoleStream, OneWritePerCharacter) {
    stream.PutText("Unknown option -x\n");
    ASSERT_EQ(g_writes.size(), 19u);
    EXPECT_EQ(g_writes[0], "U");
    EXPECT_EQ(g_writes[17], "\r");
    EXPECT_EQ(g_writes[18], "\n");
}

TEST_F(ConsoleStream, MultiByteCharacterWaitsForItsLastByte) {
    stream.PutByte(0xC3);
    EXPECT_TRUE(g_writes.empty());
    stream.PutByte(0xA9);
    ASSERT_EQ(g_writes.size(), 1u);
    EXPECT_EQ(g_writes[0], "\xC3\xA9");
    stream.PutString("\xE2\x82\xAC\xF0\x9F\x98\x80");
    ASSERT_EQ(g_writes.size(), 3u);
    EXPECT_EQ(g_writes[1], "\xE2\x82\xAC");
    EXPECT_EQ(g_writes[2], "\xF0\x9F\x98\x80");
}

TEST_F(ConsoleStream, UnfinishedSequenceAtTheEndIsNeverWritten) {
    stream.PutText("ok\xC3");
    EXPECT_EQ(Joined(), "ok");
}

TEST_F(ConsoleStream, BytesThatCannotCompleteGoOutRawAndNothingAfterIsLost) {
    struct Row {
        String in;
        std::vector<String> writes;
    } rows[] = {
        {"\x80"
         "a",
         {"\x80", "a"}},
        {"\xFF\xC3\xA9", {"\xFF", "\xC3\xA9"}},
        {"\xC3"
         "a",
         {"\xC3", "a"}},
        {"\xC3\xC3\xA9", {"\xC3", "\xC3\xA9"}},
        {"\xE0\x80\x80", {"\xE0", "\x80", "\x80"}},             // overlong
        {"\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}}, // beyond U+10FFFF
        {"\xE2\x82"
         "\n",
         {"\xE2\x82", "\r", "\n"}},
        {"\xED\xA0\x80", {"\xEF\xBF\xBD"}}, // complete, but no character: U+FFFD
    };
    for (const Row& r : rows) {
        g_writes.clear();
        stream.PutString(r.in);
        EXPECT_EQ(g_writes, r.writes);
    }
}

TEST(IsCompleteUtf8, Sequences) {
    EXPECT_TRUE(IsCompleteUtf8(""));
    EXPECT_TRUE(IsCompleteUtf8("abc\xC3\xA9\xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsCompleteUtf8("\xC3"));
    EXPECT_FALSE(IsCompleteUtf8("\xC1\xBF"));
    EXPECT_FALSE(IsCompleteUtf8("\xF5\x80\x80\x80"));
    EXPECT_FALSE(IsCompleteUtf8("\xE0\x9F\xBF"));
    EXPECT_TRUE(IsCompleteUtf8("\xE0\xA0\x80"));
}

TEST(ToConsoleCodePage, Utf8PassesThrough) {
    EXPECT_EQ(ToConsoleCodePage("\xC3\xA9", 65001), "\xC3\xA9");
    EXPECT_EQ(ToConsoleCodePage("abc", 65001), "abc");
}

TEST(ToConsoleCodePage, UnknownCodePageGivesTheInputUnconverted) {
    EXPECT_EQ(ToConsoleCodePage("\xC3\xA9", 12345), "\xC3\xA9");
}

} // namespace
} // namespace brezzet::frame
