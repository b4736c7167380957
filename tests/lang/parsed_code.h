// Shared by the language tests: a language code from its text, which must parse.
#pragma once

#include <gtest/gtest.h>

#include "lang/lookup.h"

inline brezzet::LanguageCode Code(const char* text) {
    brezzet::LanguageCode code = brezzet::ParseLanguageCode(text);
    EXPECT_NE(code, 0) << text;
    return code;
}
