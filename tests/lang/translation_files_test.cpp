/*
 * Checks the translation files in both directions: reading their text into the translation tables,
 * quoting and writing a language section, and exporting whole files to a folder. The tables are
 * shared by the whole process and have no reset, so tests use made-up language codes of their own
 * or put a changed text back. What a read has stored is observed through LookupText, where the
 * English text means that nothing was stored. The file tests work in a temporary folder per test,
 * and the export tests build on that fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "parsed_code.h"
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "lang/modules.h"
#include "lang/translation_files.h"
#include "platform/platform.h"
#include "text/charset.h"

namespace brezzet {
namespace {

using brezzet::LanguageCode;

// Counts overlapping matches, because the search resumes one byte after the last hit: "aa" is
// found twice in "aaa". The patterns used here cannot overlap themselves, so for them the result
// is the plain number of occurrences.
std::size_t Count(const String& text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != String::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Reading

struct Expect {
    // Parsed by Code, so a text that is no language code fails the test by itself.
    const char* language;
    const char* key;
    const char* text; // what LookupText gives afterwards
};

// One text for the reader, with the result and the lookups expected after it. Where nothing could
// have been stored under a known code, the list of lookups is empty and the result alone is
// checked.
struct ReadCase {
    const char* name;
    // A view rather than a C string, so that a case can hold a NUL byte. Escapes are written with
    // a doubled backslash, so the reader itself decodes them. An octal escape takes at most three
    // digits and \x at most two: \1234 is \123, the letter S, followed by 4; \0619 is 1 followed
    // by 9; \x414 is A followed by 4.
    std::string_view content;
    // False when reading stopped at an error. Entries stored before that point stay, so false does
    // not mean that nothing has changed.
    bool result;
    std::vector<Expect> expects;
};

// Each case uses its own two language letters, so that the region fallback
// of the lookup cannot see another case's translations.
TEST(LoadLanguageText, Grammar) {
    using namespace std::string_view_literals;
    // An entry takes effect as soon as its text is complete, before its semicolon is seen: the qi
    // case fails at the missing semicolon and still gives "I". An entry whose text breaks off is
    // not stored, and nothing behind the error is read, as the July entry of the qc case shows.
    // Codes such as ql can serve several cases because none of them stores anything.
    const ReadCase cases[] = {
        {"one entry",
         "LANGUAGE \"qa-QQ\"; \"date\\vMay\", \"Wonnemond\";",
         true,
         {{"qa-QQ", "date\vMay", "Wonnemond"}}},
        {"split literals and comments",
         "// file comment\r\nLANGUAGE /* a */ \"qb\" \"-QQ\" ; // rest of line\n"
         "\"date\\v\" /* between */ \"May\" // before the comma\n , \"Won\" \"ne\" ;",
         true,
         {{"qb-QQ", "date\vMay", "Wonne"}}},
        {"plain literal joined with escaped ones",
         "LANGUAGE \"qy-QQ\"; \"date\" \"\\vMay\", \"W\" \"\\x6Fn\" \"\\156e\";",
         true,
         {{"qy-QQ", "date\vMay", "Wonne"}}},
        {"a \\0 escape ends the language text and the key",
         "LANGUAGE \"qz-QQ\\0 x\"; \"date\\vMay\\0junk\", \"Z\\0z\";",
         true,
         {{"qz-QQ", "date\vMay", "Z"}}},
        {"raw line break in a literal keeps the entries before",
         "LANGUAGE \"qc-QQ\"; \"date\\vMay\", \"A\"; \"date\\vJune\", \"B\nC\"; "
         "\"date\\vJuly\", \"D\";",
         false,
         {{"qc-QQ", "date\vMay", "A"},
          {"qc-QQ", "date\vJune", "June"},
          {"qc-QQ", "date\vJuly", "July"}}},
        {"not a language code stops at once",
         "LANGUAGE \"xx\"; LANGUAGE \"qd-QQ\"; \"date\\vMay\", \"X\";",
         false,
         {{"qd-QQ", "date\vMay", "May"}}},
        {"second section",
         "LANGUAGE \"qe-QQ\"; \"date\\vMay\", \"E\";\nLANGUAGE \"qf-QQ\";\n"
         "\"date\\vMay\", \"F\";",
         true,
         {{"qe-QQ", "date\vMay", "E"}, {"qf-QQ", "date\vMay", "F"}}},
        {"key no module holds is skipped",
         "LANGUAGE \"qg-QQ\"; \"date\\vFoo\", \"foo\"; \"date\\vMay\", \"G\";",
         true,
         {{"qg-QQ", "date\vFoo", "Foo"}, {"qg-QQ", "date\vMay", "G"}}},
        {"missing comma",
         "LANGUAGE \"qh-QQ\"; \"date\\vMay\", \"H\"; \"date\\vJune\" ; ",
         false,
         {{"qh-QQ", "date\vMay", "H"}}},
        {"missing semicolon after an entry: the entry is set",
         "LANGUAGE \"qi-QQ\"; \"date\\vMay\", \"I\" LANGUAGE \"qi-QQ\";",
         false,
         {{"qi-QQ", "date\vMay", "I"}}},
        {"missing semicolon after the language",
         "LANGUAGE \"qj-QQ\" \"date\\vMay\", \"J\";",
         false,
         {{"qj-QQ", "date\vMay", "May"}}},
        {"missing LANGUAGE", "\"date\\vMay\", \"X\";", false, {}},
        {"LANGUAGE followed by a letter",
         "LANGUAGEX \"qk-QQ\"; \"date\\vMay\", \"K\";",
         false,
         {{"qk-QQ", "date\vMay", "May"}}},
        {"LANGUAGE followed by an underscore", "LANGUAGE_ \"qk-QQ\";", false, {}},
        {"LANGUAGE followed by a digit", "LANGUAGE1 \"qk-QQ\";", false, {}},
        {"lower-case language", "language \"qk-QQ\";", false, {}},
        {"missing language string", "LANGUAGE ;", false, {}},
        {"unterminated literal",
         "LANGUAGE \"ql-QQ\"; \"date\\vMay\", \"L",
         false,
         {{"ql-QQ", "date\vMay", "May"}}},
        {"backslash at the end",
         "LANGUAGE \"ql-QQ\"; \"date\\vMay\", \"L\\",
         false,
         {{"ql-QQ", "date\vMay", "May"}}},
        {"escaped raw line break",
         "LANGUAGE \"ql-QQ\"; \"date\\vMay\", \"L\\\n\";",
         false,
         {{"ql-QQ", "date\vMay", "May"}}},
        {"tab inside a literal",
         "LANGUAGE \"ql-QQ\"; \"date\\vMay\", \"L\tM\";",
         false,
         {{"ql-QQ", "date\vMay", "May"}}},
        {"junk after the entries",
         "LANGUAGE \"qm-QQ\"; \"date\\vMay\", \"M\"; junk",
         false,
         {{"qm-QQ", "date\vMay", "M"}}},
        {"a NUL byte is not white space",
         "LANGUAGE \"qn-QQ\";\0\"date\\vMay\", \"N\";"sv,
         false,
         {{"qn-QQ", "date\vMay", "May"}}},
        {"a lone slash",
         "LANGUAGE \"qn-QQ\"; / \"date\\vMay\", \"N\";",
         false,
         {{"qn-QQ", "date\vMay", "May"}}},
        {"escapes",
         "LANGUAGE \"qo-QQ\"; \"date\\vMay\", "
         "\"\\a\\b\\f\\n\\r\\t\\v|\\101\\x41\\x4a\\x4A|\\q\\u\\\"\\\\|\\1234|\\0619|\\x414\";",
         true,
         {{"qo-QQ", "date\vMay", "\a\b\f\n\r\t\v|AAJJ|qu\"\\|S4|19|A4"}}},
        {"\\x without digits is a zero byte, which ends the stored text",
         "LANGUAGE \"qp-QQ\"; \"date\\vMay\", \"ab\\xgh\";",
         true,
         {{"qp-QQ", "date\vMay", "ab"}}},
        {"language with a character set name",
         "LANGUAGE \"qq-QQ utf-8\"; \"sdate\\vMay\", \"Q\";",
         true,
         {{"qq-QQ", "sdate\vMay", "Q"}, {"qq-QQ UTF-8", "sdate\vMay", "Q"}}},
        {"unknown character set",
         "LANGUAGE \"qr-QQ nosuchset\"; \"sdate\\vMay\", \"R\";",
         false,
         {{"qr-QQ", "sdate\vMay", "May"}}},
        {"later entries replace earlier ones",
         "LANGUAGE \"qs-QQ\"; \"date\\vMay\", \"S1\"; \"date\\vMay\", \"S2\";",
         true,
         {{"qs-QQ", "date\vMay", "S2"}}},
        {"the default after \\a is not part of the key",
         "LANGUAGE \"qt-QQ\"; \"date-scan\\aymd\", \"dym\";",
         true,
         {{"qt-QQ", "date-scan\amdy", "dym"}}},
        {"empty text", "", true, {}},
        {"only blanks and comments", " \t\r\n// x\n/* y */ \x01\x20", true, {}},
        {"unterminated comment",
         "LANGUAGE \"qu-QQ\"; \"date\\vMay\", \"U\"; /* open",
         true,
         {{"qu-QQ", "date\vMay", "U"}}},
        {"comment at the end without line end", "LANGUAGE \"qv-QQ\"; // x", true, {}},
    };
    // The cases run in order on the same tables, and nothing is cleared between them.
    for (const ReadCase& c : cases) {
        EXPECT_EQ(lang::LoadLanguageText(c.content), c.result) << c.name;
        // The lookups are checked for failing texts too, since they show how far the reader came.
        for (const Expect& e : c.expects)
            EXPECT_EQ(lang::LookupText(Code(e.language), e.key), e.text) << c.name;
    }
}

TEST(LoadLanguageText, FileForEnUsLeavesEnUsLookups) {
    // The file is accepted as well formed, yet the lookup below must go on giving the text from
    // the program.
    EXPECT_TRUE(lang::LoadLanguageText("LANGUAGE \"EN-US\"; \"date\\vMay\", \"Mayday\";"));
    EXPECT_EQ(lang::LookupText(brezzet::kEnUs, "date\vMay"), "May");
}

TEST(LoadLanguageText, FileReplacesBuiltinTranslation) {
    LanguageCode german = Code("de-DE");
    // A file overrides a built-in text, unlike a module registered later, which fills gaps. The
    // lookup for en-US must not be touched by it.
    EXPECT_TRUE(lang::LoadLanguageText("LANGUAGE \"de-DE\"; \"date\\vMay\", \"Wonnemond\";"));
    EXPECT_EQ(lang::LookupText(german, "date\vMay"), "Wonnemond");
    EXPECT_EQ(lang::LookupText(brezzet::kEnUs, "date\vMay"), "May");
    // Put the built-in text back for the tests after this one.
    EXPECT_TRUE(lang::LoadLanguageText("LANGUAGE \"de-DE\"; \"date\\vMay\", \"Mai\";"));
    EXPECT_EQ(lang::LookupText(german, "date\vMay"), "Mai");
}

TEST(LoadLanguageText, ConvertsFromTheNamedCharset) {
    if (text::CharsetByName("windows-1252") == 0) GTEST_SKIP() << "8-bit character sets missing";
    // The name after the language says how the bytes of the section are encoded. The byte E4 is ä
    // in windows-1252 and comes back as C3 A4, because the lookup below asks without a character
    // set and so gets UTF-8.
    EXPECT_TRUE(lang::LoadLanguageText("LANGUAGE \"qw-QQ windows-1252\"; "
                                       "\"date\\vMarch\", \"M\xE4rz\";"));
    EXPECT_EQ(lang::LookupText(Code("qw-QQ"), "date\vMarch"), "März");
}

TEST(LoadLanguageText, SurvivesArbitraryBytes) {
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(20140923);
    String junk;
    for (int i = 0; i < 1 << 20; ++i)
        junk += char(random());
    // The result is of no interest here; the reader just has to come back without a crash or a
    // hang.
    lang::LoadLanguageText(junk);
    // Long runs of what the reader looks for.
    lang::LoadLanguageText(String(1 << 20, '"'));
    // After the keyword the quotes are 524288 empty literals in a row, which have to be joined
    // into one. A reader that called itself for each literal would use up the stack here.
    lang::LoadLanguageText("LANGUAGE " + String(1 << 20, '"'));
    // The first two slashes open a line comment that takes in the rest of the megabyte.
    lang::LoadLanguageText(String(1 << 20, '/'));
    String opened;
    for (int i = 0; i < 1 << 18; ++i)
        opened += "/*/";
    EXPECT_TRUE(lang::LoadLanguageText(opened));
    String many = "LANGUAGE \"qx-QQ\";";
    // 65536 entries for the same key, each replacing the one before.
    for (int i = 0; i < 1 << 16; ++i)
        many += "\"date\\vMay\",\"x\";";
    EXPECT_TRUE(lang::LoadLanguageText(many));
    EXPECT_EQ(lang::LookupText(Code("qx-QQ"), "date\vMay"), "x");
}

// Gives each test an empty folder and removes it afterwards. The test's name is part of the
// folder's name, which keeps tests running at the same time as separate processes out of each
// other's files.
class TempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("brezzet-tr-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left its folder behind; old files in it would be
        // found by the searches below.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Creates the file, or replaces what it held, and returns the full path for calls that take
    // one. A failed write is reported but does not stop the test.
    String Write(const char* name, const String& content) {
        String path = (folder_ / name).string();
        EXPECT_TRUE(platform::WriteWholeFile(path, content));
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(TempFolder, LoadLanguageFileAndFolder) {
    // A file that does not exist is no error, unlike one whose content is wrong.
    EXPECT_TRUE(lang::LoadLanguageFile((folder_ / "missing.tr").string()));
    EXPECT_FALSE(lang::LoadLanguageFile(Write("bad.txt", "LANGUAGE \"xx\";")));

    Write("one.tr", "LANGUAGE \"ra-RA\"; \"date\\vMay\", \"One\";");
    // The entry in front of the junk must survive, and the bad file must not keep the other one
    // from being read.
    Write("two.tr", "LANGUAGE \"rb-RB\"; \"date\\vMay\", \"Two\"; broken");
    // Has valid content but another suffix, so the folder search must pass it over; the lookup at
    // the end gives the English text.
    Write("three.txt", "LANGUAGE \"rc-RC\"; \"date\\vMay\", \"Three\";");
    // The folder is passed with its slash at the end, as in the other calls that take a folder
    // here.
    lang::LoadLanguageFiles(folder_.string() + "/");
    EXPECT_EQ(lang::LookupText(Code("ra-RA"), "date\vMay"), "One");
    EXPECT_EQ(lang::LookupText(Code("rb-RB"), "date\vMay"), "Two");
    EXPECT_EQ(lang::LookupText(Code("rc-RC"), "date\vMay"), "May");
}

// The folder is searched at once, the files are read on the first lookup
// that a file can change: an English one never is.
TEST_F(TempFolder, FilesFoundAtTheSearchAreReadOnTheFirstOtherLookup) {
    brezzet::SelectLanguage(brezzet::kEnUs); // as the start-up does, before the search
    Write("one.tr", "LANGUAGE \"rd-RD\"; \"date\\vMay\", \"Searched\";");
    lang::LoadLanguageFiles(folder_.string() + "/");
    // Written after the search, so it is not in the list of files found, even though the reading
    // itself happens later.
    Write("two.tr", "LANGUAGE \"re-RE\"; \"date\\vMay\", \"Too late\";");
    EXPECT_EQ(lang::LookupText(brezzet::kEnUs, "date\vMay"), "May");
    // The view makes this a comparison of the characters; two plain pointers would be compared by
    // address.
    EXPECT_EQ(lang::CurrentLanguageText("sdate\vMay"), std::string_view("May"));
    // Replaces the content after the two English lookups. Had either of them read the file, the
    // lookup below would give "Searched".
    Write("one.tr", "LANGUAGE \"rd-RD\"; \"date\\vMay\", \"Read later\";");
    EXPECT_EQ(lang::LookupText(Code("rd-RD"), "date\vMay"), "Read later");
    EXPECT_EQ(lang::LookupText(Code("re-RE"), "date\vMay"), "May");
}

// ---------------------------------------------------------------------------
// Quoting and writing

struct QuoteCase {
    String text;
    // The most columns a line may reach before it is broken. The break comes after the character
    // that goes beyond it, and the first line counts its opening quote: with width 2, the quote, a
    // and b make 3, so "abc" splits into "ab" and "c".
    int width;
    // Written in front of the opening quote of each continued line. Null and the empty string both
    // add nothing.
    const char* prefix;
    // When set, a line that is too long goes on to the next blank or line feed, so a text without
    // either stays on one line.
    bool breakAtBlanks;
    String expected;
};

// A run of n letters 'a' in quotes (built in place: GCC 12 warns wrongly
// about "\"" + String(n, 'a') + "\"" at -O3).
String QuotedRun(std::size_t n) {
    // Parentheses are needed: they pick the constructor for a count and a character, where braces
    // would make a list of two characters.
    String quoted(n + 2, 'a');
    quoted.front() = quoted.back() = '"';
    return quoted;
}

TEST(QuoteCText, EscapesAndBreaks) {
    // The first line counts its quote and so holds 70 bytes at width 70, while later lines hold
    // 71. A run of 150 splits into 70, 71 and 9.
    const String a70(70, 'a'), a71(71, 'a');
    // Control bytes without a letter escape, 0x7F and 0xFF come out as three octal digits, which
    // keeps a digit that follows from being read into the escape. The bytes 0x80 and 0xFE pass
    // unchanged, so UTF-8 text stays readable. The text with the zero byte is built with its
    // length, since a C string would end at once.
    const QuoteCase cases[] = {
        {"", 60, "\t", true, "\"\""},
        {"abc", 60, "\t", true, "\"abc\""},
        {"\a\b\t\n\v\f\r\"\\", 60, "\t", true, "\"\\a\\b\\t\\n\\v\\f\\r\\\"\\\\\""},
        {String("\x00\x01\x1F\x7F\xFF", 5), 60, "\t", true, "\"\\000\\001\\037\\177\\377\""},
        {"\x80\xFE \xC3\xA9?'", 60, "\t", true, "\"\x80\xFE \xC3\xA9?'\""},
        // breaking anywhere: the first line holds the opening quote and 70 bytes,
        // the next ones 71 bytes each
        {String(100, 'a'), 70, nullptr, false, "\"" + a70 + "\"\r\n\"" + String(30, 'a') + "\""},
        {String(150, 'a'), 70, nullptr, false,
         "\"" + a70 + "\"\r\n\"" + a71 + "\"\r\n\"" + String(9, 'a') + "\""},
        // the line must be longer than the width, not as long
        {"abc", 2, nullptr, false, "\"ab\"\r\n\"c\""},
        // escapes count with their backslashes
        {"\"\"\"", 4, "", false, "\"\\\"\\\"\"\r\n\"\\\"\""},
        // breaking at blanks: only after a blank or a line feed
        {"aaaa bbbb", 3, "\t", true, "\"aaaa \"\r\n\t\"bbbb\""},
        {"aaaa\nbbbb", 3, "\t", true, "\"aaaa\\n\"\r\n\t\"bbbb\""},
        {"a b c", 0, "\t", true, "\"a \"\r\n\t\"b \"\r\n\t\"c\""},
        {String(100, 'a'), 60, "\t", true, QuotedRun(100)},
        {String(200, 'a'), lang::kNoWidth, nullptr, false, QuotedRun(200)},
    };
    for (const QuoteCase& c : cases)
        EXPECT_EQ(lang::QuoteCText(c.text, c.width, c.prefix, c.breakAtBlanks), c.expected)
            << c.text;
}

TEST(QuoteCText, LongTextReadsBackEqual) {
    const String longText =
        "Bitte geben Sie nicht mehr als %d Zeichen ein, sonst wird die "
        "Eingabe am Ende abgeschnitten und \"gekürzt\" gespeichert, was niemand "
        "gerne sieht.";
    String quoted = lang::QuoteCText(longText, 60, "\t", true);
    // Two breaks at least, so that reading back really has to join several literals.
    EXPECT_GE(Count(quoted, "\"\r\n\t\""), 2u);
    // The line break and tab between key and text are white space to the reader, the same as those
    // the quoting puts between the pieces.
    EXPECT_TRUE(lang::LoadLanguageText("LANGUAGE \"sa-SA\"; \"date\\vMay\",\r\n\t" + quoted + ";"));
    EXPECT_EQ(lang::LookupText(Code("sa-SA"), "date\vMay"), longText);
}

TEST(WriteLanguageFile, ExactBytesOfTheFirstEntries) {
    // EN-GB has no translations, so its comments are the English texts.
    String out;
    // The second argument is the language of the section, the third the language of the comment
    // lines above its entries.
    lang::WriteLanguageFile(out, brezzet::kEnUs, Code("en-GB"));
    const String head = "LANGUAGE \"EN-US\";\r\n"
                        "// \r\n"
                        "// \"Empty drive\"\r\n"
                        "\"Empty drive\",\r\n"
                        "\t\"Empty drive\";\r\n"
                        "\r\n"
                        "// \"Aborted by user.\"\r\n"
                        "\"Aborted by user.\",\r\n"
                        "\t\"Aborted by user.\";\r\n"
                        "\r\n"
                        "// \"Sunday\"\r\n"
                        "\"date\\vSunday\",\r\n"
                        "\t\"Sunday\";\r\n"
                        "\r\n";
    // Compares the beginning alone; the entries after it are merely counted.
    EXPECT_EQ(out.substr(0, head.size()), head);
    // The line with LANGUAGE also ends in a semicolon but has no empty line after it, so this
    // counts entries and not the heading.
    EXPECT_EQ(Count(out, ";\r\n\r\n"), 68u);
    // The quote in the pattern leaves out the bare comment line below the heading.
    EXPECT_EQ(Count(out, "\r\n// \""), 68u);
}

TEST(WriteLanguageFile, CommentsInAnotherLanguage) {
    String out;
    lang::WriteLanguageFile(out, brezzet::kEnUs, Code("de-DE"));
    // The comment comes from the German text and the entry from the English one, so mixing up the
    // two languages would show here.
    EXPECT_NE(out.find("\r\n\r\n// \"Mai\"\r\n\"date\\vMay\",\r\n\t\"May\";\r\n\r\n"),
              String::npos);
    EXPECT_NE(out.find("\r\n\r\n// \"März\"\r\n\"date\\vMarch\",\r\n\t\"March\";\r\n\r\n"),
              String::npos);
    // The carriage return in the German text is written as an escape, which keeps the comment on
    // its one line. The key is written whole, with the default after \a, although the default
    // plays no part in finding it.
    EXPECT_NE(out.find("// \"A/\\r .-\"\r\n\"date-filter\\aA/\\a .-\",\r\n\t\"A/\\a .-\";\r\n\r\n"),
              String::npos);
}

TEST(WriteLanguageFile, WithoutCommentLanguageHasNoCommentLines) {
    String out;
    // As the comment language 0 means none, unlike in LookupText, where it stands for the current
    // language.
    lang::WriteLanguageFile(out, Code("cs-CZ UTF-8"), 0);
    // rfind with position 0 can match nowhere but at the start, so this tests a prefix without
    // searching the rest.
    EXPECT_EQ(out.rfind("LANGUAGE \"CS-CZ UTF-8\";\r\n// \r\n\"Empty drive\",\r\n\t\"", 0), 0u);
    EXPECT_NE(out.find("\r\n\r\n\"date\\vMay\",\r\n\t\"Květen\";\r\n\r\n\"date\\vJune\",\r\n"),
              String::npos);
    EXPECT_EQ(Count(out, "// "), 1u);
}

// Writes a section for one language, renames the language and reads it back:
// every key must come back with the same text.
TEST(WriteLanguageFile, RoundTrip) {
    // Three made-up languages: the source of the section, the target it is read back into, and one
    // for the comments. None has built-in texts, so the target shows nothing but what the file
    // brought.
    const LanguageCode source = Code("sb-SB"), target = Code("sc-SC"), comment = Code("sd-SD");
    // Mixes what quoting has to handle: quotes, a backslash, control bytes, 0x7F, 0xFF, a stray
    // 0x80, multi-byte letters and enough blanks to be broken over lines.
    const String longText =
        "A rather long translation with blanks, \"quotes\", a back\\slash, a\ttab, "
        "a line\nfeed, bell\a, vt\v, del\x7F, \xFF, \x80 and ünïcödé, long enough to be broken "
        "over several lines of the file.";
    const std::vector<lang::TranslationModule>& modules = lang::TranslationModules();
    const char* firstKey = modules[0].keys[0].key;
    lang::SetTranslation(firstKey, source, longText);
    lang::SetTranslation("date\vMay", source, "\x01\x02\x1F");
    // Blanks at the ends must not be trimmed by the writer or the reader.
    lang::SetTranslation("sdate\vMay", source, " leading and trailing blanks ");
    // A long comment with blanks must stay a comment on every line.
    for (const lang::TranslationKey& key : modules[0].keys)
        lang::SetTranslation(key.key, comment, longText);

    String out;
    lang::WriteLanguageFile(out, source, comment);
    EXPECT_GE(Count(out, "\"\r\n\t\""), 2u);
    // Fatal, because the replacement below relies on fixed positions.
    ASSERT_EQ(out.rfind("LANGUAGE \"SB-SB\";", 0), 0u);
    // LANGUAGE, the blank and the opening quote take ten bytes, so the five of SB-SB start at
    // offset 10. Without the new name the text would be read back into the source language, and
    // the comparison would prove nothing.
    out.replace(10, 5, "SC-SC");
    EXPECT_TRUE(lang::LoadLanguageText(out));
    // Covers the untranslated keys as well: the section has an entry for each key, with the
    // English text where the source has none, so both languages still agree.
    for (const lang::TranslationModule& module : modules)
        for (const lang::TranslationKey& key : module.keys)
            EXPECT_EQ(lang::LookupText(target, key.key), lang::LookupText(source, key.key))
                << key.key;
    // Guards against a false match: if the source text had been lost, both sides above would fall
    // back to the same English.
    EXPECT_EQ(lang::LookupText(target, firstKey), longText);
}

// ---------------------------------------------------------------------------
// Export

// Each test exports into a folder of its own: the tests run as parallel
// processes, so a shared folder would let one test remove another's file.
class ExportTest : public TempFolder {
  protected:
    // Ends in a slash because the file name is appended directly to it.
    String Folder() const { return folder_.string() + "/"; }

    // Runs an export and returns the content of the file it should have made. The 1 is the
    // position of --export-tr in the arguments, with the language and the comment language behind
    // it; tests that leave out the program name pass 0.
    String Exported(const std::vector<WString>& arguments, const char* name) {
        lang::ExportTranslations(arguments, 1, Folder());
        String content;
        EXPECT_TRUE(platform::ReadWholeFile(Folder() + name, content)) << name;
        return content;
    }
};

TEST_F(ExportTest, OneLanguage) {
    // The file is named after the argument as typed, while its heading has the code in capitals
    // with UTF-8, the set used when four letters are given.
    String out = Exported({u"brezzet", u"--export-tr", u"enUS"}, "enUS.tr");
    EXPECT_EQ(out.rfind("LANGUAGE \"EN-US UTF-8\";\r\n// \r\n\"Empty drive\",\r\n"
                        "\t\"Empty drive\";\r\n\r\n",
                        0),
              0u);
    EXPECT_NE(out.find("\"sdate\\vMay\",\r\n\t\"May\";\r\n\r\n"), String::npos);
    EXPECT_EQ(Count(out, ";\r\n\r\n"), 68u);
    EXPECT_EQ(Count(out, "LANGUAGE"), 1u);
    EXPECT_EQ(Count(out, "// "), 1u);
}

TEST_F(ExportTest, OneLanguageWithComments) {
    String out = Exported({u"brezzet", u"--export-tr", u"deDE", u"CSCZ"}, "deDE.tr");
    EXPECT_EQ(out.rfind("LANGUAGE \"DE-DE UTF-8\";\r\n", 0), 0u);
    // The comment language is given in capitals and the main one in mixed case; both forms are
    // accepted.
    EXPECT_NE(out.find("// \"Květen\"\r\n\"date\\vMay\",\r\n\t\"Mai\";\r\n\r\n"), String::npos);
    EXPECT_NE(out.find("// \"Kvě\"\r\n\"sdate\\vMay\",\r\n\t\"Mai\";\r\n\r\n"), String::npos);
    EXPECT_EQ(Count(out, "\r\n// \""), 68u);
}

TEST_F(ExportTest, FifthCharacterSelectsTheCharset) {
    if (text::CharsetByName("windows-1252") == 0) GTEST_SKIP() << "8-bit character sets missing";
    // The digit 2 as fifth character picks windows-1252.
    String out = Exported({u"brezzet", u"--export-tr", u"DEDE2", u"CSCZ"}, "DEDE2.tr");
    EXPECT_EQ(out.rfind("LANGUAGE \"DE-DE windows-1252\";\r\n", 0), 0u);
    // Comments are converted into the character set of the file as well. The letter ě is missing
    // in windows-1252, becomes 0x1F and is written as \037.
    EXPECT_NE(out.find("// \"Kv\\037ten\"\r\n\"date\\vMay\",\r\n\t\"Mai\";"), String::npos);
    EXPECT_NE(out.find("\"date\\vMarch\",\r\n\t\"M\xE4rz\";"), String::npos);
    // Five characters again, so the last E is also read as a choice of character set, the fifth
    // letter for iso8859-5. The hyphen therefore does not give the same export as "deDE".
    out = Exported({u"brezzet", u"--export-tr", u"de-DE"}, "de-DE.tr");
    EXPECT_EQ(out.rfind("LANGUAGE \"DE-DE iso8859-5\";\r\n", 0), 0u);
}

TEST_F(ExportTest, AllLanguages) {
    // No language, one of seven characters and one of three: none has the four or five characters
    // of a language argument, so each exports the whole list into all.tr.
    for (const std::vector<WString>& arguments :
         {std::vector<WString>{u"brezzet", u"--export-tr"},
          std::vector<WString>{u"brezzet", u"--export-tr", u"toolong"},
          std::vector<WString>{u"brezzet", u"--export-tr", u"abc"}}) {
        String out = Exported(arguments, "all.tr");
        std::vector<LanguageCode> known = lang::KnownLanguages();
        EXPECT_EQ(Count(out, "LANGUAGE "), known.size());
        EXPECT_EQ(Count(out, ";\r\n\r\n"), 68 * known.size());
        EXPECT_EQ(out.rfind("LANGUAGE \"EN-US UTF-8\";\r\n", 0), 0u);
        std::size_t at = 0;
        for (LanguageCode language : known) {
            // The headings name UTF-8 for en-US too, although its code in the list has no
            // character set. Or-ing 255 sets the full field, whatever it held before.
            String head =
                "LANGUAGE \"" + brezzet::LanguageCodeText(language | 255 << 20) + "\";\r\n";
            // Searching on from the last hit also checks the order of the sections, which must be
            // that of KnownLanguages.
            at = out.find(head, at);
            EXPECT_NE(at, String::npos) << head;
        }
        // Without this the next round could read the file of the round before and pass without
        // having written anything.
        std::filesystem::remove(Folder() + "all.tr");
    }
}

TEST_F(ExportTest, NotALanguageStillNamesTheFile) {
    // Four characters are enough to name the file, but as they form no language code the content
    // is that of a full export.
    String out = Exported({u"brezzet", u"--export-tr", u"12ab"}, "12ab.tr");
    EXPECT_EQ(Count(out, "LANGUAGE "), lang::KnownLanguages().size());
}

TEST_F(ExportTest, UnsafeStemsWriteNothing) {
    // Each of these has four characters, so the length alone would let it through. They are
    // refused for a separator, dot, blank, colon or letter outside ASCII, and there is no fallback
    // to all.tr.
    const WString stems[] = {u"../x", u"..\\x",     u"a/bc", u"a.bc", u"ab c",
                             u"a:bc", u"d\u00e9DE", u"/tmp", u"~/ab"};
    for (const WString& stem : stems) {
        lang::ExportTranslations({u"--export-tr", stem}, 0, Folder());
        EXPECT_TRUE(platform::FindFilesWithSuffix(Folder(), ".tr").empty());
    }
    std::error_code error;
    // "../x" would have ended up in the parent folder, which the search above does not see. The
    // error code argument keeps a failing file system call from throwing.
    EXPECT_FALSE(std::filesystem::exists(Folder() + "../x.tr", error));
}

// An export never writes its file in place: it replaces the file whole, and a
// failure leaves the old file and nothing else.
class AtomicExportTest : public ExportTest {
  protected:
    // Sorted, because a directory iterator gives its entries in no fixed order. It lists names of
    // whatever suffix, so a leftover temporary file would show.
    std::vector<String> FolderNames() const {
        std::vector<String> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AtomicExportTest, ReplacesAnExistingFileAndLeavesNothingElse) {
    // The old file is much shorter than the new one and under the same name, so the count below
    // can be met by the new content alone.
    Write("deDE.tr", "LANGUAGE \"DE-DE\"; \"date\\vMay\", \"old\";");
    String out = Exported({u"brezzet", u"--export-tr", u"deDE"}, "deDE.tr");
    EXPECT_EQ(out.rfind("LANGUAGE \"DE-DE UTF-8\";\r\n", 0), 0u);
    EXPECT_EQ(Count(out, ";\r\n\r\n"), 68u);
    EXPECT_EQ(FolderNames(), std::vector<String>{"deDE.tr"});
}

TEST_F(AtomicExportTest, AFolderThatIsNotThereGetsNothing) {
    std::filesystem::path file = folder_ / "plain";
    Write("plain", "not a folder");
    // The path leads through a plain file, so no file can be created there, and the call has to
    // report that by its result.
    EXPECT_FALSE(platform::ReplaceWholeFile((file / "x.tr").string(), "bytes"));
    // The export does not create the missing folder; the listing below would show it.
    lang::ExportTranslations({u"--export-tr"}, 0, (folder_ / "missing").string() + "/");
    EXPECT_EQ(FolderNames(), std::vector<String>{"plain"});
}

#ifndef _WIN32
// A write that fails part of the way (here: beyond the file size the process
// may write, as on a full disk) leaves the old file as it was.
TEST_F(AtomicExportTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const String old = "LANGUAGE \"DE-DE\"; \"date\\vMay\", \"old\";";
    String path = Write("all.tr", old);
    // Keeps both limits so that the process can be put back as it was.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Lowers just the soft limit; a process may raise that again up to the hard one, while
    // lowering the hard limit could not be undone without privileges. A write beyond the limit
    // also raises SIGXFSZ, which ends the process unless it is ignored or handled.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 65536 bytes against a limit of 4096, so the write fails after it has begun. The result is
    // kept and checked later, once the limit is back.
    bool replaced = platform::ReplaceWholeFile(path, String(1 << 16, 'x'));
    // The full export is also larger than 4096 bytes and aims at the same all.tr, so it must fail
    // in the same way and leave the old content.
    lang::ExportTranslations({u"--export-tr"}, 0, Folder());
    // Restored before the remaining checks, since the limit holds for each file the process
    // writes, including a test report.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_FALSE(replaced);
    String content;
    EXPECT_TRUE(platform::ReadWholeFile(path, content));
    EXPECT_EQ(content, old);
    EXPECT_EQ(FolderNames(), std::vector<String>{"all.tr"});
}
#endif

} // namespace
} // namespace brezzet
