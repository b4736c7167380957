// The test of whether the text after a date would carry on with it, inline
// for its common case (a log's level after a blank ends the date at once),
// and the zone abbreviations it knows.
#pragma once

#include <array>
#include <string_view>

#include "text/ascii.h"

namespace brezzet::reading {

using namespace std::string_view_literals;

constexpr bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// The alphabetic abbreviations that the time zone database's rules use today,
// sorted: after a date, one of them is the reading zone's at that moment or
// the date does not read whole.
inline constexpr std::array kAbbreviations{
    "ACDT"sv, "ACST"sv, "ADT"sv,  "AEDT"sv, "AEST"sv, "AKDT"sv, "AKST"sv, "AST"sv, "AWST"sv,
    "BST"sv,  "CAT"sv,  "CDT"sv,  "CEST"sv, "CET"sv,  "CST"sv,  "EAT"sv,  "EDT"sv, "EEST"sv,
    "EET"sv,  "EST"sv,  "GMT"sv,  "HDT"sv,  "HKT"sv,  "HST"sv,  "IDT"sv,  "IST"sv, "JST"sv,
    "KST"sv,  "MDT"sv,  "MEST"sv, "MET"sv,  "MSK"sv,  "MST"sv,  "NDT"sv,  "NST"sv, "NZDT"sv,
    "NZST"sv, "PDT"sv,  "PKT"sv,  "PST"sv,  "SAST"sv, "SST"sv,  "UTC"sv,  "WAT"sv, "WEST"sv,
    "WET"sv,  "WIB"sv,  "WIT"sv,  "WITA"sv};

// The first two letters of every abbreviation, as bits of a 26 x 26 table, so
// that a word such as INFO is passed over without a search.
struct LetterPairs {
    unsigned long long rows[26] = {};
    constexpr LetterPairs() {
        for (std::string_view a : kAbbreviations)
            rows[a[0] - 'A'] |= 1ull << (a[1] - 'A');
    }
    constexpr bool Has(char first, char second) const {
        return IsAsciiUpper(first) && IsAsciiUpper(second) &&
               (rows[first - 'A'] >> (second - 'A') & 1);
    }
};
inline constexpr LetterPairs kAbbreviationPairs;

// The same for the first two letters of the names of mail as well, in upper
// case, which ContinuesDate looks at before anything else.
struct WordStarts : LetterPairs {
    constexpr WordStarts() {
        for (std::string_view name : {"UT"sv, "GMT"sv, "EST"sv, "EDT"sv, "CST"sv, "CDT"sv, "MST"sv,
                                      "MDT"sv, "PST"sv, "PDT"sv})
            rows[name[0] - 'A'] |= 1ull << (name[1] - 'A');
    }
};
inline constexpr WordStarts kWordStarts;

// What ContinuesDate does for a word: a zone's name of mail or a listed
// abbreviation, not followed by a letter; Z or z alone.
bool ContinuesWithName(std::string_view rest);

// True when the text after a date would carry on with it: after one blank or
// none, an offset (Z or z not before a letter, + or - before a digit), a
// zone's name of mail or a zone abbreviation; right after it, a fraction ("."
// or "," before a digit) or seconds (":" before a digit). A date followed by
// one is read whole only by a form that reads that part too; otherwise it is
// no date.
inline bool ContinuesDate(std::string_view rest) {
    const char* p = rest.data();
    std::size_t n = rest.size();
    if (n == 0) return false;
    const bool blank = p[0] == ' ';
    if (blank) {
        if (n == 1) return false;
        ++p, --n;
    }
    const char c = p[0];
    const char next = n > 1 ? p[1] : '\0';
    // A word first, the common case: one whose first two letters start no
    // name of mail and no abbreviation ends the date (INFO, DEBUG).
    const char upper = char(c & ~0x20);
    if (IsAsciiUpper(upper)) {
        const unsigned second = unsigned((next & ~0x20) - 'A');
        if (upper != 'Z' && (second >= 26 || !(kWordStarts.rows[upper - 'A'] >> second & 1)))
            return false;
        return ContinuesWithName(std::string_view(p, n));
    }
    if (c == '+' || c == '-') return text::IsDigit(next);
    return (c == '.' || c == ',' || c == ':') && !blank && text::IsDigit(next);
}

} // namespace brezzet::reading
