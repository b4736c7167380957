// CLDR's texts of relative time for the languages of the translation table
// and the locale table's codes in them whose texts differ:
// per field (year ... second, Sunday ... Saturday) and width the texts of
// relative-type -2 to 2 ("vorgestern", "next week", "letzten Freitag") and
// the future and past patterns by plural form ("in {0} Tagen"); the cardinal
// plural rules for whole numbers; the grouping of numbers. Constant data made
// by tools/gen_cldr_relative.py; a lookup touches it, nothing else does.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "lang/lookup.h"

namespace brezzet::lang {

enum class CldrRelativeField : std::uint8_t {
    kYear,
    kQuarter,
    kMonth,
    kWeek,
    kDay,
    kHour,
    kMinute,
    kSecond,
    kSunday,
    kMonday,
    kTuesday,
    kWednesday,
    kThursday,
    kFriday,
    kSaturday,
};
inline constexpr int kCldrRelativeFieldCount = 15;

enum class CldrRelativeWidth : std::uint8_t { kLong, kShort, kNarrow };
inline constexpr int kCldrRelativeWidthCount = 3;

enum class CldrPluralForm : std::uint8_t { kZero, kOne, kTwo, kFew, kMany, kOther };
inline constexpr int kCldrPluralFormCount = 6;

// A row of a language's plural rules. A form's rule is an "or" of "and"s
// of relations, each "number (mod m) is (not) in these ranges"; the rows of
// a relation's ranges follow each other, and the flags say what follows.
struct CldrPluralRow {
    enum Flags : std::uint8_t { kNegated = 1, kNextRange = 2, kNextAnd = 4, kNextOr = 8 };
    std::uint8_t form; // CldrPluralForm
    std::uint8_t flags;
    std::uint32_t modulus; // 0: the number itself
    std::uint32_t low, high;
};

// The texts of a field in a width, as offsets in the pool (0: none).
struct CldrRelativeTexts {
    std::uint16_t relative[5]; // relative-type -2, -1, 0, 1, 2
    std::uint16_t future[kCldrPluralFormCount];
    std::uint16_t past[kCldrPluralFormCount]; // other is always given
};

// A text of a language found by its first character, folded as names are
// read: key is that character (below U+10000), kCldrCountFirst for a
// pattern that begins with its count, kCldrAnyFirst for a text that begins
// with a blank or an apostrophe. slot names the text: (field * widths +
// width) * kCldrSlotsPerWidth + 0-4 relative-type -2 to 2, 5-10 the future
// patterns, 11-16 the past ones by plural form. A text that the next wider
// width has too is not listed.
// after is a second character, folded the same way: for a pattern, the one
// after its count and the blanks that follow it (no text before a pattern's
// count holds a digit, so the count stands at the text's first); for a
// word, the one after its first blanks. kCldrAnyFirst where there is none
// or an apostrophe stands there.
struct CldrRelativeStart {
    std::uint16_t key;
    std::uint16_t slot;
    std::uint16_t after;
};
inline constexpr std::uint16_t kCldrCountFirst = 0, kCldrAnyFirst = 0xFFFF;
inline constexpr int kCldrSlotsPerWidth = 5 + 2 * kCldrPluralFormCount;

struct CldrRelativeRow {
    LanguageCode code; // without character-set field
    std::uint16_t groupSeparator;
    std::uint8_t minimumGroupingDigits; // a number is grouped from this many digits beyond 3
    std::uint16_t firstPluralRow, pluralRowCount;
    std::uint16_t firstStart, startCount; // its texts in CldrRelativeData::starts, by key
    CldrRelativeTexts texts[kCldrRelativeFieldCount][kCldrRelativeWidthCount];
};

struct CldrRelativeData {
    const char* pool; // zero-terminated UTF-8 texts, one after another
    std::span<const CldrPluralRow> pluralRows;
    std::span<const CldrRelativeStart> starts;
    // The table's languages sorted by code, then the locale table's codes
    // whose data differs from their language's (DE-AT, EN-GB, ES-MX ...).
    std::span<const CldrRelativeRow> languages;
};

CldrRelativeData BuiltinCldrRelative();

// The language's row: its own code first, then the first language of the
// table with the same language letters, as the calendar data falls back
// (0 is the current language); nullptr when CLDR has neither.
const CldrRelativeRow* CldrRelativeOf(LanguageCode language);

// The plural form of a whole number (its size) in the row's language.
CldrPluralForm CldrPluralOf(const CldrRelativeRow& row, std::uint64_t n);

// A text of the pool by offset.
inline std::string_view CldrRelativeText(std::uint16_t offset) {
    return BuiltinCldrRelative().pool + offset;
}

// A whole number's size as the language writes it: Latin digits, grouped
// by three with the language's separator when it has at least
// 3 + minimumGroupingDigits digits ("1,234", "1.234", "1 234" with U+202F;
// Spanish "1234" and "12.345").
String CldrNumberText(const CldrRelativeRow& row, std::uint64_t n);

// A count of the field in the width as the language writes it: with
// numericAuto the field's own text of relative-type -2 to 2 where it has one
// ("yesterday", "now"), else, and always without numericAuto, the future
// pattern (0 included) or the past one for a negative count, of the count's
// plural form (other where the form has none), with the count's size in it.
String CldrRelativeTimeText(const CldrRelativeRow& row, CldrRelativeField field,
                            CldrRelativeWidth width, std::int64_t count, bool numericAuto);

} // namespace brezzet::lang
