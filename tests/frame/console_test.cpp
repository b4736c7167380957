// The console stream's byte rules, observed through a fake sink that records
// every write separately.
#include <gtest/gtest.h>

#include <vector>

#include "frame/console.h"

namespace brezzet::frame {
namespace {

// The sink consists of two plain functions without an object, so what they record and answer lives
// in these globals. Each element is one call of the write function, which lets tests count writes
// as well as compare bytes.
std::vector<String> g_writes;
// 65001 is the Windows number for UTF-8, where text passes unconverted.
unsigned g_codePage = 65001;
platform::OutputResult g_result = platform::OutputResult::kWritten;

// Records the bytes before answering, so a write reported as failed still shows up in g_writes.
platform::OutputResult RecordWrite(const char* bytes, std::size_t count) {
    g_writes.emplace_back(bytes, count);
    return g_result;
}
unsigned CurrentCodePage() {
    return g_codePage;
}

class ConsoleStream : public testing::Test {
  protected:
    // The globals outlive a test, and a stream's destructor may still write into them, so each
    // test starts by resetting them.
    void SetUp() override {
        g_writes.clear();
        g_codePage = 65001;
        g_result = platform::OutputResult::kWritten;
    }
    // Everything written so far, after the stream has written its block.
    String Joined() {
        // Flushing first matters: text still waiting in the block would otherwise be absent from
        // the result. An unfinished character stays pending even then.
        stream.Flush();
        String all;
        for (const String& w : g_writes)
            all += w;
        return all;
    }
    // googletest builds a new fixture per test, so no pending bytes or write error carry over.
    CoutStream stream{ConsoleSink{RecordWrite, CurrentCodePage}};
};

TEST_F(ConsoleStream, LineEndsBecomeCrLfAndCrIsDropped) {
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"a\nb", "a\r\nb"}, {"\r\n", "\r\n"}, {"x\ry", "xy"}, {"\n\n", "\r\n\r\n"}, {"\r", ""},
    };
    // The rows share one stream. Joined leaves its block empty, so clearing the records is enough
    // to separate them.
    for (const Row& r : rows) {
        g_writes.clear();
        stream.PutText(r.in);
        EXPECT_EQ(Joined(), r.out) << r.in;
    }
}

TEST_F(ConsoleStream, OutputWaitsInTheBlockUntilFlushed) {
    stream.PutText("Unknown option -x\n");
    stream.PutString("20240115-103005");
    EXPECT_TRUE(g_writes.empty());
    stream.Flush();
    ASSERT_EQ(g_writes.size(), 1u);
    EXPECT_EQ(g_writes[0], "Unknown option -x\r\n20240115-103005");
    stream.Flush();
    EXPECT_EQ(g_writes.size(), 1u); // nothing more to write
}

TEST_F(ConsoleStream, AFullBlockIsWrittenAtOnce) {
    // Three blocks and 100 bytes: three writes of at least a block happen during PutString, and
    // the remainder waits for the flush in Joined.
    const String input(3 * CoutStream::kBlockSize + 100, 'a');
    stream.PutString(input);
    ASSERT_EQ(g_writes.size(), 3u);
    for (const String& w : g_writes)
        EXPECT_GE(w.size(), CoutStream::kBlockSize);
    EXPECT_EQ(Joined(), input);
    EXPECT_EQ(g_writes.size(), 4u);
}

TEST_F(ConsoleStream, TheBlockIsWrittenWhenTheStreamEnds) {
    {
        // The inner scope ends the stream, so its destructor has to do the write; nothing calls
        // Flush.
        CoutStream scoped{ConsoleSink{RecordWrite, CurrentCodePage}};
        scoped.PutText("ok\n\xC3");
        EXPECT_TRUE(g_writes.empty());
    }
    EXPECT_EQ(g_writes, std::vector<String>{"ok\r\n"}); // the unfinished character is dropped
}

TEST_F(ConsoleStream, MultiByteCharacterWaitsForItsLastByte) {
    stream.PutByte(0xC3);
    EXPECT_EQ(Joined(), "");
    stream.PutByte(0xA9);
    EXPECT_EQ(Joined(), "\xC3\xA9");
    // Holds one complete character (E2 82 AC) and the first three of the four bytes F0 9F 98 80.
    // The first goes out, the rest waits for PutByte.
    stream.PutString("\xE2\x82\xAC\xF0\x9F\x98");
    EXPECT_EQ(Joined(), "\xC3\xA9\xE2\x82\xAC");
    stream.PutByte(0x80);
    EXPECT_EQ(Joined(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST_F(ConsoleStream, UnfinishedSequenceAtTheEndIsNeverWritten) {
    stream.PutText("ok\xC3");
    EXPECT_EQ(Joined(), "ok");
}

TEST_F(ConsoleStream, BytesThatCannotCompleteGoOutRawAndNothingAfterIsLost) {
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // "\x80a" would be read as one escape. The rows show that an impossible byte releases the
    // pending ones raw and is then treated afresh, so C3 C3 A9 still ends in a whole letter and a
    // line end after E2 82 still becomes CR LF.
    struct Row {
        String in;
        String out;
    } rows[] = {
        {"\x80"
         "a",
         "\x80"
         "a"},
        {"\xFF\xC3\xA9", "\xFF\xC3\xA9"},
        {"\xC3"
         "a",
         "\xC3"
         "a"},
        {"\xC3\xC3\xA9", "\xC3\xC3\xA9"},
        {"\xE0\x80\x80", "\xE0\x80\x80"},         // overlong
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"}, // beyond U+10FFFF
        {"\xE2\x82"
         "\n",
         "\xE2\x82\r\n"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD"}, // complete, but no character: U+FFFD
    };
    for (const Row& r : rows) {
        g_writes.clear();
        stream.PutString(r.in);
        EXPECT_EQ(Joined(), r.out);
    }
}

TEST_F(ConsoleStream, EachCharacterIsConvertedToTheCodePage) {
    // The stream already exists here, so the code page has to be asked for when text is put, not
    // when the stream is built. In code page 850 the letter C3 A9 is the single byte 82, whether
    // it arrives in a string or byte by byte.
    g_codePage = 850;
    stream.PutString("caf\xC3\xA9\nd");
    stream.PutByte(0xC3);
    stream.PutByte(0xA9);
    EXPECT_EQ(Joined(), "caf\x82\r\nd\x82");
}

TEST_F(ConsoleStream, RawBytesPassAsTheyStandInOrder) {
    stream.PutText("[\n");
    // The length is passed because the run contains a zero byte. Its bare line end stays a bare
    // line end, while the one put as text before it gains a CR.
    stream.PutRaw("a\r\nb\n\xC3\0\xFF", 8);
    stream.PutText("\xC3\xA9]");
    EXPECT_EQ(Joined(), String("[\r\na\r\nb\n\xC3\0\xFF\xC3\xA9]", 14));
}

TEST_F(ConsoleStream, AnUnfinishedCharacterBeforeRawBytesGoesFirstUnconverted) {
    g_codePage = 850;
    stream.PutText("x\xC3");
    // The two bytes would form a letter, 82 in this code page, but raw bytes never complete a
    // pending character. C3 therefore leaves as it is, ahead of A9.
    stream.PutRaw("\xA9", 1);
    EXPECT_EQ(Joined(), "x\xC3\xA9");
}

TEST_F(ConsoleStream, ALargeRawRunIsWrittenWholeAfterTheBlock) {
    // One byte more than a block. The waiting "s " must go out first to keep the order, then the
    // run follows as a single write without any Flush.
    const String run(CoutStream::kBlockSize + 1, 'r');
    stream.PutText("s ");
    stream.PutRaw(run.data(), run.size());
    EXPECT_EQ(g_writes, (std::vector<String>{"s ", run}));
    stream.PutRaw("tail", 4);
    EXPECT_EQ(Joined(), "s " + run + "tail");
}

// ConsoleBytes returns the converted bytes and writes nothing, as the last check confirms. In code
// page 1252 the letter C3 A9 becomes E9.
TEST_F(ConsoleStream, ConsoleBytesAreWhatPuttingTheTextWrites) {
    struct Row {
        unsigned codePage;
        String text;
        String bytes;
    } rows[] = {
        {65001, "20240115-103005 ", "20240115-103005 "},
        {65001, "a\nb\rc", "a\r\nbc"},
        {1252, "\xC3\xA9 ", "\xE9 "},
        {65001, "ok\xC3", "ok\xC3"}, // the unfinished end as PutRaw would write it
    };
    for (const Row& r : rows) {
        g_codePage = r.codePage;
        EXPECT_EQ(stream.ConsoleBytes(r.text), r.bytes) << r.text;
    }
    EXPECT_TRUE(g_writes.empty());
}

TEST_F(ConsoleStream, AFailedWriteStopsAllLaterWrites) {
    for (platform::OutputResult failure :
         {platform::OutputResult::kFailed, platform::OutputResult::kReaderGone}) {
        // A write error sticks to its stream, so each kind of failure needs a new one.
        CoutStream failing{ConsoleSink{RecordWrite, CurrentCodePage}};
        g_writes.clear();
        g_result = failure;
        failing.PutText("first");
        failing.Flush();
        EXPECT_TRUE(failing.HasWriteError());
        EXPECT_EQ(failing.ReaderGone(), failure == platform::OutputResult::kReaderGone);
        // The sink works again from here on. That "second" and the raw block still do not appear
        // shows that the stream itself remembers the failure.
        g_result = platform::OutputResult::kWritten;
        failing.PutText("second");
        // A run of a whole block does not depend on a later flush, so this also covers the direct
        // write path.
        failing.PutRaw(String(CoutStream::kBlockSize, 'x').data(), CoutStream::kBlockSize);
        failing.Flush();
        EXPECT_EQ(g_writes, std::vector<String>{"first"});
    }
}

// C1 BF and E0 9F BF are overlong forms of U+007F and U+07FF, and F5 would start a character
// beyond U+10FFFF. E0 A0 80 is U+0800, the lowest character that needs three bytes.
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
    // With no conversion available the bytes are kept, so text is never lost to an unknown code
    // page.
    EXPECT_EQ(ToConsoleCodePage("\xC3\xA9", 12345), "\xC3\xA9");
}

} // namespace
} // namespace brezzet::frame
