/*
 * Answers questions about a language's date texts by finding its row in constant tables and
 * returning small views into them. The lookups go through RowOf, and a language without a row
 * yields an empty view, 0 or false. Texts are stored as offsets, so the views carry the pool
 * pointer along.
 */
#include "lang/cldr_dates.h"

#include "cldr_dates_data.h"

namespace brezzet::lang {

namespace {

// The row of the language's own code, else of the first code with the same
// language letters; nullptr when CLDR has neither.
const CldrLanguageRow* RowOf(LanguageCode language, const CldrDateData& data) {
    if (language == 0) language = CurrentLanguage();
    // The exact pass covers the whole table before the looser one starts, so a later exact row
    // beats an earlier one that shares only the language letters. Both masks drop the
    // character-set bits, which the rows do not have.
    for (int mask : {kLanguageMask, kPrimaryMask}) {
        for (const CldrLanguageRow& row : data.languages) {
            if ((row.code & mask) == (language & mask)) return &row;
        }
    }
    return nullptr;
}

int GroupOf(CldrContext context, CldrWidth width) {
    // Follows the order of the row's four name groups: stand-alone abbreviated is 2 + 1 = 3, the
    // last.
    return (context == CldrContext::kStandAlone ? 2 : 0) +
           (width == CldrWidth::kAbbreviated ? 1 : 0);
}

} // namespace

bool HasCldrDates(LanguageCode language) {
    return RowOf(language, BuiltinCldrDates()) != nullptr;
}

CldrNames CldrMonthNames(LanguageCode language, CldrContext context, CldrWidth width) {
    const CldrDateData data = BuiltinCldrDates();
    const CldrLanguageRow* row = RowOf(language, data);
    if (!row) return {};
    return {data.pool, row->months[GroupOf(context, width)]};
}

CldrNames CldrWeekdayNames(LanguageCode language, CldrContext context, CldrWidth width) {
    const CldrDateData data = BuiltinCldrDates();
    const CldrLanguageRow* row = RowOf(language, data);
    if (!row) return {};
    return {data.pool, row->weekdays[GroupOf(context, width)]};
}

CldrDayPeriod CldrDayPeriods::operator[](std::size_t i) const {
    const CldrDayPeriodRow& row = rows_[i];
    // The widths are bits, so a value of 3 marks one name that serves both as abbreviated and as
    // wide.
    return {CldrDayPeriodKind(row.kind),
            (row.widths & 1) != 0,
            (row.widths & 2) != 0,
            row.from,
            row.before,
            pool_ + row.name};
}

CldrDayPeriods CldrDayPeriodsOf(LanguageCode language) {
    const CldrDateData data = BuiltinCldrDates();
    const CldrLanguageRow* row = RowOf(language, data);
    if (!row) return {};
    return {data.pool, data.dayPeriods.data() + row->firstDayPeriod, row->dayPeriodCount};
}

char CldrHourCycle(LanguageCode language) {
    const CldrLanguageRow* row = RowOf(language, BuiltinCldrDates());
    return row ? row->hourCycle : 0;
}

CldrPatternView CldrPatternOf(LanguageCode language, CldrPattern pattern) {
    const CldrDateData data = BuiltinCldrDates();
    const CldrLanguageRow* row = RowOf(language, data);
    // The enum's base type is unsigned, so only the upper bound needs a test.
    if (!row || int(pattern) >= kCldrPatternCount) return {};
    const CldrPatternRef ref = row->patterns[int(pattern)];
    return {data.pool, data.items.subspan(ref.first, ref.count)};
}

} // namespace brezzet::lang
