// The Gregorian calendar texts of CLDR for the languages of the translation
// table: what people write in dates, for the readers of dates in words.
// Month and weekday names in both contexts and widths, the day periods with
// the hours they cover, and the date, time and date-time patterns as lists of
// fields, literal texts and blanks. Constant data made by
// tools/gen_cldr_dates.py; a lookup touches it, nothing else does.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "lang/lookup.h"

namespace brezzet::lang {

// Format names stand inside a date (Czech "5. září", the genitive), stand-alone
// names alone (a calendar's heading, "září" or Finnish "torstai").
enum class CldrContext : std::uint8_t { kFormat, kStandAlone };
// Abbreviated names keep their dots: Hungarian "szept.", French "sept.".
enum class CldrWidth : std::uint8_t { kWide, kAbbreviated };

// A list of names (zero-terminated UTF-8 texts); empty when the language has
// no CLDR data.
class CldrNames {
  public:
    CldrNames() = default;
    CldrNames(const char* pool, std::span<const std::uint16_t> offsets)
        : pool_(pool), offsets_(offsets) {}
    std::size_t size() const { return offsets_.size(); }
    bool empty() const { return offsets_.empty(); }
    std::string_view operator[](std::size_t i) const { return pool_ + offsets_[i]; }

  private:
    const char* pool_ = nullptr;
    std::span<const std::uint16_t> offsets_;
};

// The data of a language: its own code first, then the first language of the
// table with the same language letters (DE-AT has DE-DE's), as the
// translation lookup falls back. 0 is the current language.
bool HasCldrDates(LanguageCode language);

// January first: 12 names.
CldrNames CldrMonthNames(LanguageCode language, CldrContext context, CldrWidth width);
// Sunday first: 7 names.
CldrNames CldrWeekdayNames(LanguageCode language, CldrContext context, CldrWidth width);

// Day periods: am and pm, and the flexible ones of CLDR's day period rules,
// which patterns with the field B show (Chinese 凌晨, 清晨, 上午, 中午, 下午, 晚上).
enum class CldrDayPeriodKind : std::uint8_t {
    kAm,
    kPm,
    kMidnight,
    kNoon,
    kMorning1,
    kMorning2,
    kAfternoon1,
    kAfternoon2,
    kEvening1,
    kEvening2,
    kNight1,
    kNight2,
};

// A name of a day period (format context) and the hours it covers: from
// `from` to before `before` (0-24); am is 0-12, pm 12-24; a period that
// crosses midnight has from > before (Czech night 22-4); a period at one
// instant (midnight, noon) has from == before. A period that starts at or
// after noon puts the hours 1-11 of a twelve-hour clock after noon. One name
// may stand for two periods (Chinese 上午 is am and morning2).
struct CldrDayPeriod {
    CldrDayPeriodKind kind;
    bool abbreviated; // the abbreviated name (fields a and B of width 1-3)
    bool wide;        // the wide name (width 4)
    std::uint8_t from;
    std::uint8_t before;
    std::string_view name;
};

struct CldrDayPeriodRow;

// The day periods of a language in the order of CldrDayPeriodKind, each
// distinct name once; empty without CLDR data.
class CldrDayPeriods {
  public:
    CldrDayPeriods() = default;
    CldrDayPeriods(const char* pool, const CldrDayPeriodRow* rows, std::size_t count)
        : pool_(pool), rows_(rows), count_(count) {}
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    CldrDayPeriod operator[](std::size_t i) const;

  private:
    const char* pool_ = nullptr;
    const CldrDayPeriodRow* rows_ = nullptr;
    std::size_t count_ = 0;
};

CldrDayPeriods CldrDayPeriodsOf(LanguageCode language);

// The hour cycle that the language's region prefers: 'H' (0-23) or 'h'
// (1-12 with a day period); 0 without CLDR data.
char CldrHourCycle(LanguageCode language);

// A field of a pattern, named by its CLDR letter, or a literal text, a blank,
// or in a date-time pattern the time and the date.
enum class CldrField : char {
    kLiteral = '\'',          // the text
    kBlank = ' ',             // one or more of U+0020, U+00A0, U+202F, U+2009 (any space)
    kTime = '0',              // date-time patterns: the time pattern
    kDate = '1',              // date-time patterns: the date pattern
    kYear = 'y',              // width 1: all digits ("2024")
    kMonth = 'M',             // width 1-2 a number, 3 abbreviated, 4 wide (format names)
    kStandAloneMonth = 'L',   // the same with stand-alone names
    kDay = 'd',               // width 1-2
    kWeekday = 'E',           // width 1-3 abbreviated, 4 wide (format names)
    kStandAloneWeekday = 'c', // width 4: stand-alone wide names
    kAmPm = 'a',              // am or pm
    kDayPeriod = 'B',         // a flexible day period (or am or pm)
    kHour23 = 'H',            // 0-23, width 1-2
    kHour12 = 'h',            // 1-12, width 1-2
    kMinute = 'm',            // width 2
    kSecond = 's',            // width 2
};

struct CldrPatternItem {
    CldrField field;
    std::uint8_t width; // the letter's count; 0 for the others
    std::uint16_t text; // kLiteral: offset of the text in the data's pool
};

// The patterns of a language. Intl.DateTimeFormat (ICU) writes:
// - dateStyle alone: the date pattern of the style;
// - dateStyle with timeStyle: the at-time pattern of the date style, with
//   the date pattern for {1} and the time pattern of the time style for {0};
// - the numeric options (year numeric, month and day numeric or 2-digit):
//   kTwoDigitDate when both month and day are 2-digit, else kNumericDate,
//   each number widened or narrowed to the digits asked for; with an hour,
//   the at-time short pattern joins it to the hour pattern of the language's
//   hour cycle (kHour... or kHour12..., with a minute and a second as asked),
//   where a day period (B) shows am or pm (zh-TW 下午9時).
// Every text of those styles in the 19 languages is one of these, up to the
// digits of the numbers and the kind of each blank. The standard date-time
// patterns are kept for what other programs write.
enum class CldrPattern : std::uint8_t {
    kDateFull,
    kDateLong,
    kDateMedium,
    kTimeMedium,
    kTimeShort,
    kDateTimeFull,
    kDateTimeLong,
    kDateTimeMedium,
    kDateTimeShort,
    kAtTimeFull,
    kAtTimeLong,
    kAtTimeMedium,
    kAtTimeShort,
    kNumericDate,        // skeleton yMd
    kTwoDigitDate,       // skeleton yMMdd (yMd where the language has no entry)
    kHour,               // H
    kHourMinute,         // Hm
    kHourMinuteSecond,   // Hms
    kHour12,             // h
    kHour12Minute,       // hm
    kHour12MinuteSecond, // hms
};
constexpr int kCldrPatternCount = 21;

// A pattern's items in order; empty without CLDR data.
class CldrPatternView {
  public:
    CldrPatternView() = default;
    CldrPatternView(const char* pool, std::span<const CldrPatternItem> items)
        : pool_(pool), items_(items) {}
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const CldrPatternItem& operator[](std::size_t i) const { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // The text of a kLiteral item.
    std::string_view Text(const CldrPatternItem& item) const { return pool_ + item.text; }

  private:
    const char* pool_ = nullptr;
    std::span<const CldrPatternItem> items_;
};

CldrPatternView CldrPatternOf(LanguageCode language, CldrPattern pattern);

} // namespace brezzet::lang
