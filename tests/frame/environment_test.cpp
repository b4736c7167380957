/*
 * Checks how an environment block, a run of NAME=value strings separated by zeros, becomes an
 * ordered list of names and values. Most tests build a block by hand and parse it; the others go
 * through the process environment, either by the cached EnvironmentMap or by a temporary
 * replacement of environ.
 */
#include <gtest/gtest.h>

#include "frame/application.h"
#include "platform/platform.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace brezzet::frame {
namespace {

// Closes each entry with a zero and the block with one more. For no entries the result is a single
// zero, the empty block.
std::u16string Block(std::initializer_list<std::u16string_view> entries) {
    std::u16string b;
    for (auto e : entries) {
        b += e;
        b += u'\0';
    }
    b += u'\0';
    return b;
}

// PATH=y replaces the value of Path=x but keeps its place ahead of HOME, since names compare after
// upper-casing.
TEST(EnvironmentMap, NamesUpperCasedLaterDuplicatesOverwriteInFirstPosition) {
    Environment env = ParseEnvironmentBlock(Block({u"Path=x", u"HOME=/h", u"PATH=y"}));
    ASSERT_EQ(env.size(), 2u);
    EXPECT_EQ(env[0].name, u"PATH");
    EXPECT_EQ(env[0].value, u"y");
    EXPECT_EQ(env[1].name, u"HOME");
}

// The separator is the first '=' after the first character. "=C:=C:\dir" thus splits at its second
// '=', and "A==b" leaves "=b" as the value. An entry without a separator becomes a name with an
// empty value.
TEST(EnvironmentMap, EqualsInFirstPositionBelongsToTheName) {
    Environment env = ParseEnvironmentBlock(Block({u"=C:=C:\\dir", u"NOVALUE", u"A==b", u"E="}));
    ASSERT_EQ(env.size(), 4u);
    EXPECT_EQ(env[0].name, u"=C:");
    EXPECT_EQ(env[0].value, u"C:\\dir");
    EXPECT_EQ(env[1].name, u"NOVALUE");
    EXPECT_EQ(env[1].value, u"");
    EXPECT_EQ(env[2].value, u"=b");
    EXPECT_EQ(env[3].value, u"");
}

TEST(EnvironmentMap, EmptyBlockAndMissingTerminator) {
    EXPECT_TRUE(ParseEnvironmentBlock(Block({})).empty());
    // No zero ends this entry, so the end of the input has to close it.
    Environment env = ParseEnvironmentBlock(u"a=1");
    ASSERT_EQ(env.size(), 1u);
    EXPECT_EQ(env[0].name, u"A");
}

// Start-up leaves the capture to the first reader: the map then holds the
// process environment as a capture at start would have.
TEST(EnvironmentMap, FirstUseCapturesTheProcessEnvironment) {
    Environment expected = ParseEnvironmentBlock(platform::ReadEnvironmentBlock());
    const Environment& env = EnvironmentMap();
    ASSERT_FALSE(env.empty());
    ASSERT_EQ(env.size(), expected.size());
    for (std::size_t i = 0; i < env.size(); ++i) {
        EXPECT_EQ(env[i].name, expected[i].name);
        EXPECT_EQ(env[i].value, expected[i].value);
    }
    // The same address on a second call shows that the capture is made once and kept.
    EXPECT_EQ(&EnvironmentMap(), &env);
}

#ifndef _WIN32
// POSIX lets an environment hold an empty string; the variables after it
// must still reach the block.
TEST(EnvironmentMap, EmptyStringInThePosixEnvironmentHidesNothing) {
    char a[] = "A=1", empty[] = "", b[] = "B=2";
    char* entries[] = {a, empty, b, nullptr};
    // environ is global to the process, so it is saved and put back directly after the read,
    // before any check can leave the test.
    char** saved = environ;
    environ = entries;
    std::u16string block = platform::ReadEnvironmentBlock();
    environ = saved;
    Environment env = ParseEnvironmentBlock(block);
    ASSERT_EQ(env.size(), 2u);
    // Copied as it stands, the empty string would add a lone zero, which a block reader takes for
    // the end, and B would be lost.
    EXPECT_EQ(env[1].name, u"B");
    EXPECT_EQ(env[1].value, u"2");
}
#endif

} // namespace
} // namespace brezzet::frame
