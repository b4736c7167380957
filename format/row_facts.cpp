/*
 * Finds the standard row for the longest prefix of an id that has one, and classifies it by
 * comparing its handler pointer, so callers learn what a directive prints without running it.
 */
#include "format/row_facts.h"

#include "format/calendar_formatters.h"
#include "format/numeral_formatters.h"
#include "format/registry.h"
#include "format/text_formatters.h"
#include "printf_formatters.h"

namespace brezzet::format {

namespace {

// The kind follows from the row's handler, and for the printf family from its
// conversion: the table says nothing twice.
RowKind KindOf(const HandlerRow& row) {
    // "ld" and "li" share this handler but carry length modifier 1, so they come out as kOther,
    // like "c" or "x".
    if (row.run == IntegerFormatter)
        return (row.params.conversion == 'd' || row.params.conversion == 'i') &&
                       row.params.lengthModifier == 0
                   ? RowKind::kDecimal
                   : RowKind::kOther;
    if (row.run == TwelveHourFormatter) return RowKind::kTwelveHour;
    if (row.run == CalendarNameFormatter) return RowKind::kCalendarName;
    if (row.run == RomanFormatter) return RowKind::kRoman;
    if (row.run == AlphaFormatter) return RowKind::kAlpha;
    if (row.run == NumberChoiceFormatter) return RowKind::kChoice;
    return RowKind::kOther;
}

} // namespace

std::optional<RowFacts> StandardRowFor(std::string_view id, int type) {
    // Drops one trailing character per round: "monthly" on an int ends at "month".
    for (;; id.remove_suffix(1)) {
        const HandlerRow* row = FindStandardRow(id, type);
        // The exact type goes first, so "" on an int finds the integer row, not the any-type one.
        if (!row) row = FindStandardRow(id, kAnyValueType);
        if (row) return RowFacts{id, KindOf(*row), row->params.name, row->params.letterCase};
        // Tested before the next remove_suffix, which is undefined on an empty view.
        if (id.empty()) return std::nullopt;
    }
}

} // namespace brezzet::format
