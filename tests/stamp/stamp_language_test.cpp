// The languages -lang: accepts.
#include <gtest/gtest.h>

#include "stamp/settings.h"

namespace brezzet::stamp {
namespace {

struct LanguageCase {
    // Kept as unparsed text, so the spelling, separator included, is part of what a row tests.
    const char* code;
    bool accepted;
};

class StampLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(StampLanguage, IsOneOfTheTablesOrTheLocaleTable) {
    const LanguageCase& c = GetParam();
    // Each row checks parsing and lookup together: text that names no full language, even an empty
    // one, must still parse to a code that the lookup refuses.
    EXPECT_EQ(IsStampLanguage(ParseLanguageCode(c.code)), c.accepted) << c.code;
}

// The separator may be a hyphen, an underscore or absent (csCZ), and a charset may follow. A known
// language is not enough: de-AT passes, de-XX and plain de do not.
INSTANTIATE_TEST_SUITE_P(Cases, StampLanguage,
                         testing::Values(LanguageCase{"en-US", true}, LanguageCase{"de-DE", true},
                                         LanguageCase{"csCZ", true}, LanguageCase{"sr-SP", true},
                                         LanguageCase{"zh_TW", true},
                                         LanguageCase{"de-DE windows-1252", true},
                                         LanguageCase{"de-AT", true}, LanguageCase{"ja-JP", true},
                                         LanguageCase{"en-GB", true}, LanguageCase{"xx-YY", false},
                                         LanguageCase{"de-XX", false}, LanguageCase{"de", false},
                                         LanguageCase{"", false}));

} // namespace
} // namespace brezzet::stamp
