#include "lang/cldr_relative.h"

namespace brezzet::lang {

const CldrRelativeRow* CldrRelativeOf(LanguageCode language) {
    if (language == 0) language = CurrentLanguage();
    const CldrRelativeData data = BuiltinCldrRelative();
    for (int mask : {kLanguageMask, kPrimaryMask}) {
        for (const CldrRelativeRow& row : data.languages) {
            if ((row.code & mask) == (language & mask)) return &row;
        }
    }
    return nullptr;
}

CldrPluralForm CldrPluralOf(const CldrRelativeRow& row, std::uint64_t n) {
    const auto rows =
        BuiltinCldrRelative().pluralRows.subspan(row.firstPluralRow, row.pluralRowCount);
    std::size_t i = 0;
    while (i < rows.size()) {
        const std::uint8_t form = rows[i].form;
        bool anyHolds = false, allHold = true;
        for (;;) {
            const CldrPluralRow& first = rows[i];
            const std::uint64_t value = first.modulus ? n % first.modulus : n;
            bool inside = false;
            for (;;) {
                inside = inside || (rows[i].low <= value && value <= rows[i].high);
                if (!(rows[i].flags & CldrPluralRow::kNextRange)) break;
                ++i;
            }
            allHold = allHold && inside != bool(first.flags & CldrPluralRow::kNegated);
            const std::uint8_t flags = rows[i++].flags;
            if (flags & CldrPluralRow::kNextAnd) continue;
            anyHolds = anyHolds || allHold;
            allHold = true;
            if (!(flags & CldrPluralRow::kNextOr)) break;
        }
        if (anyHolds) return CldrPluralForm(form);
    }
    return CldrPluralForm::kOther;
}

String CldrNumberText(const CldrRelativeRow& row, std::uint64_t n) {
    const String digits = std::to_string(n);
    if (digits.size() < std::size_t(3 + row.minimumGroupingDigits)) return digits;
    const std::string_view separator = CldrRelativeText(row.groupSeparator);
    String text;
    text.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

String CldrRelativeTimeText(const CldrRelativeRow& row, CldrRelativeField field,
                            CldrRelativeWidth width, std::int64_t count, bool numericAuto) {
    const CldrRelativeTexts& texts = row.texts[int(field)][int(width)];
    if (numericAuto && count >= -2 && count <= 2 && texts.relative[count + 2] != 0)
        return String(CldrRelativeText(texts.relative[count + 2]));
    const std::uint64_t size = count < 0 ? 0 - std::uint64_t(count) : std::uint64_t(count);
    const std::uint16_t* patterns = count < 0 ? texts.past : texts.future;
    std::uint16_t pattern = patterns[int(CldrPluralOf(row, size))];
    if (pattern == 0) pattern = patterns[int(CldrPluralForm::kOther)];
    const std::string_view text = CldrRelativeText(pattern);
    const std::size_t slot = text.find("{0}");
    String out(text.substr(0, slot));
    out += CldrNumberText(row, size);
    out += text.substr(slot + 3);
    return out;
}

} // namespace brezzet::lang
